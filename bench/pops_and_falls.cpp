// A big shot's aftermath: 150 bubbles popping as a ripple (each pop spawns its burst effect)
// while 200 bubbles that lost their hold fall as physics bodies. Frames as the game runs them,
// headless, 60 per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/particles/particle_system.h"
#include "game/attempt/level_state.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/bubble_host.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/rules/shot_resolver.h"

namespace {

constexpr int kPopping = 150;
constexpr int kFalling = 200;
constexpr float kFrame = 1.0f / 60;

// The controller as the bubbles see it: the board, and the burst effects through the resolver.
class Controller : public engine::Behaviour, public board::BubbleHost {
 public:
  board::BubbleGrid* grid = nullptr;
  rules::ShotResolver* resolver = nullptr;

  board::BubbleGrid& bubbleGrid() override { return *grid; }
  engine::GameObject* GetSquare(int, int) override { return nullptr; }
  void AddBullBoomEffect(board::BubbleType kind, float x, float y, float z) override {
    resolver->AddBullBoomEffect(kind, x, y, z);
  }
  void spawnFraction(engine::Vec3, int) override {}
  std::shared_ptr<engine::AudioClip> shooter_ball_sound() override { return nullptr; }
};

class Aftermath {
 public:
  Aftermath() {
    core::resetCommondata();
    core::resetG();
    level._boundRect = board::LBRect(-396, -9000, 792, 9600);
    for (int i = 1; i <= 32; ++i) {
      const std::string name = "effect" + std::to_string(i);
      state.ParticleExamples.push_back(name);
      engine.templates().add(name, [name](engine::Scene& scene) -> engine::GameObject& {
        engine::GameObject& object = scene.createObject(name);
        engine::ParticleSettings burst;
        burst.burstCount = 12;
        burst.lifetimeMin = 0.3f;
        burst.lifetimeMax = 0.6f;
        burst.duration = 0.6f;
        object.addBehaviour<engine::ParticleSystem>(burst);
        return object;
      });
    }
    engine::GameObject& object = engine.scenes().active().createObject("Controller");
    grid = &object.addBehaviour<board::BubbleGrid>();
    level._grid = grid;
    Controller& controller = object.addBehaviour<Controller>();
    resolver = std::make_unique<rules::ShotResolver>(level, state, clips, *grid);
    controller.grid = grid;
    controller.resolver = resolver.get();
  }

  // A fresh board of kPopping bubbles over kFalling more, the last shot's bubbles gone. The
  // bubbles start in a frame of their own, as the board's do at the level start.
  void prepare() {
    grid->Reset();  // destroys every "ball"
    engine.frame(kFrame);
    pops = fill(0, kPopping);
    falls = fill(20, kFalling);
    engine.frame(kFrame);
  }
  // The shot: the first start their countdown, the others fall.
  void remove() {
    resolver->RemoveBubbles(pops, rules::RemoveType::ChainRemoval);
    resolver->RemoveBubbles(falls, rules::RemoveType::UnlinkRemoval);
  }

  engine::Engine engine;

 private:
  // `count` bubbles from `top` down, whole rows, at their cell centres.
  rules::CellList fill(int top, int count) {
    rules::CellList cells;
    for (int row = top; static_cast<int>(cells.size()) < count; ++row)
      for (int col = 0; col < core::G.cols - row % 2 && static_cast<int>(cells.size()) < count; ++col) {
        engine::GameObject& object = engine.scenes().active().createObject("ball");
        object.setTag("ball");
        object.transform().setPosition(board::Misc::IndexToPosition(level._boundRect, {row, col}, 0));
        auto& bubble = object.addBehaviour<board::Bubble>();
        bubble.setType(static_cast<board::BubbleType>(1 + col % 6));
        grid->Set(row, col, &bubble);
        cells.push_back({row, col});
      }
    return cells;
  }

  board::BubbleGrid* grid = nullptr;
  rules::CellList pops, falls;
  attempt::LevelState level;
  attempt::ResolveState state;
  attempt::PlayClips clips;
  std::unique_ptr<rules::ShotResolver> resolver;
};

// Every frame of the ripple, averaged: a pop every third frame, its effect burning out, and
// all the falling bodies stepping.
void BM_RippleFrame(benchmark::State& state) {
  Aftermath scene;
  const int ripple = static_cast<int>(static_cast<float>(kPopping) * 0.05f / kFrame) + 2;
  int frame = ripple;
  for (auto _ : state) {
    if (frame == ripple) {
      state.PauseTiming();
      scene.prepare();
      scene.remove();
      frame = 0;
      state.ResumeTiming();
    }
    scene.engine.frame(kFrame);
    ++frame;
  }
}
BENCHMARK(BM_RippleFrame)->Unit(benchmark::kMicrosecond);

// The shot's first frame: the removal of all 350 and the frame that starts the falls and the
// first pop.
void BM_BurstFrame(benchmark::State& state) {
  Aftermath scene;
  for (auto _ : state) {
    state.PauseTiming();
    scene.prepare();
    state.ResumeTiming();
    scene.remove();
    scene.engine.frame(kFrame);
  }
}
BENCHMARK(BM_BurstFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
