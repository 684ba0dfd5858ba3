// The searches after a park on the tallest board: the colour group of the parked cell, then
// everything that no longer hangs from row 0. Both reuse the level's mark grid and buffers.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/g.h"
#include "game/rules/chain_search.h"

namespace {

using board::BubbleType;

// Every cell of all G.rows rows filled; `kindOf` picks the kinds.
template <class KindOf>
board::BubbleGrid& fullBoard(engine::Engine& engine, KindOf kindOf) {
  core::resetG();  // G.rows = 250
  engine::Scene& scene = engine.scenes().active();
  auto& grid = scene.createObject("Controller").addBehaviour<board::BubbleGrid>();
  for (int row = 0; row < core::G.rows; ++row) {
    for (int col = 0; col < (row % 2 == 1 ? core::G.cols - 1 : core::G.cols); ++col) {
      auto& object = scene.createObject("bubble");
      object.setTag("ball");
      auto& bubble = object.addBehaviour<board::Bubble>();
      bubble.setType(kindOf(row, col));
      grid.Set(row, col, &bubble);
    }
  }
  return grid;
}

// A shot parked at the bottom of the board, searched as the park does.
void searchAfterPark(benchmark::State& state, board::BubbleGrid& grid, BubbleType kind) {
  rules::VisitedList visited;
  rules::CellList chain;
  rules::CellList unlinked;
  const int row = core::G.rows - 1;
  for (auto _ : state) {
    rules::ChainSearch search(grid, visited);
    search.GetChain(row, 5, kind, chain);
    search.GetUnlinked(unlinked);
    benchmark::DoNotOptimize(chain.data());
    benchmark::DoNotOptimize(unlinked.data());
  }
  state.counters["chain"] = static_cast<double>(chain.size());
  state.counters["unlinked"] = static_cast<double>(unlinked.size());
}

// Six colours in stripes of a few cells: small groups, as in play.
void BM_MixedColours(benchmark::State& state) {
  engine::Engine engine;
  auto& grid = fullBoard(engine, [](int row, int col) { return static_cast<BubbleType>(1 + (row / 2 + col / 2) % 6); });
  searchAfterPark(state, grid, grid.Get(core::G.rows - 1, 5)->type());
}
BENCHMARK(BM_MixedColours)->Unit(benchmark::kMicrosecond);

// One colour everywhere: the group is the whole board, the worst case for the group search.
void BM_OneColour(benchmark::State& state) {
  engine::Engine engine;
  auto& grid = fullBoard(engine, [](int, int) { return BubbleType::Color2; });
  searchAfterPark(state, grid, BubbleType::Color2);
}
BENCHMARK(BM_OneColour)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
