// The aim trace and one flight step against a full board: the trace runs every frame a finger
// aims, the step every fixed step of a shot.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/attempt/level_state.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/play/aim_trace.h"
#include "game/play/board_contact.h"
#include "game/play/flight.h"
#include "game/play/parking_choice.h"

namespace {

class NoEvents : public play::FlightEvents {
 public:
  void onRebound() override {}
};

// 13 full rows hanging from a field whose top is at 570.8, the firing slot at (0, -520): every
// step of the contact test has all 13 x 11 cells to look at.
struct FullBoard {
  engine::Engine engine;
  attempt::LevelState state;
  play::BoardContact contact{state};
  play::ParkingChoice cells{state, contact, nullptr};
  NoEvents events;
  play::Flight flight{state, contact, nullptr, &events};
  play::AimTrace aim{state, contact, cells};

  FullBoard() {
    state._grid = &engine.scenes().active().createObject("Controller").addBehaviour<board::BubbleGrid>();
    state._boundRect = board::LBRect(-396, -7779, 792, 570.8f + 7779);
    for (int row = 0; row < 13; ++row) {
      for (int col = 0; col < ((row & 1) != 0 ? 10 : 11); ++col) {
        auto& object = engine.scenes().active().createObject("bubble");
        object.setTag("ball");
        auto& bubble = object.addBehaviour<board::Bubble>();
        bubble.setType(board::BubbleType::Color1);
        object.transform().setPosition(board::Misc::IndexToPosition(state._boundRect, {row, col}, -1));
        state._grid->Set(row, col, &bubble);
      }
    }
  }
};

void BM_AimTraceFullBoard(benchmark::State& st) {
  FullBoard board;
  board.state._shootingAngle = static_cast<float>(st.range(0));
  for (auto _ : st) {
    board.aim.trace({0, -520, 0}, 0);
    benchmark::DoNotOptimize(board.state.current_x);
  }
}
BENCHMARK(BM_AimTraceFullBoard)->Arg(90)->Arg(15)->Unit(benchmark::kMicrosecond);

void BM_FlightStepFullBoard(benchmark::State& st) {
  FullBoard board;
  // A free step just below the board: the whole scan runs and finds nothing.
  for (auto _ : st) {
    const play::FlightStepResult r = board.flight.IsFinalParkingIndex(30, 0.82f, 0, -300, 0, 1, true);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FlightStepFullBoard)->Unit(benchmark::kMicrosecond);

// The deepest-row search every trace and step starts with; most of both figures above.
void BM_BoardMaxRow(benchmark::State& st) {
  FullBoard board;
  for (auto _ : st) benchmark::DoNotOptimize(board.state._grid->MaxRow());
}
BENCHMARK(BM_BoardMaxRow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
