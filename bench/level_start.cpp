// A level attempt's start on the largest shipped level: reading its files, the reset and the
// board build with one bubble object per token. The level is rebuilt in place as a retry does.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/render/sprite_renderer.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/play/bubble_manager.h"

namespace {

constexpr int kLargestLevel = 200;  // 622 bubbles

struct PlayScene {
  engine::Engine engine{engine::Engine::Options{}};
  play::BubbleManager* manager = nullptr;

  PlayScene() {
    engine.templates().add("ball", [](engine::Scene& s) -> engine::GameObject& {
      engine::GameObject& o = s.createObject("bubble");
      o.setTag("ball");
      o.addBehaviour<engine::SpriteRenderer>();
      o.addBehaviour<board::Bubble>();
      return o;
    });
    core::Commondata.level_number = kLargestLevel;
    engine::Scene& scene = engine.scenes().active();
    engine::GameObject& controller = scene.createObject("Controller");
    controller.addBehaviour<board::BubbleGrid>();
    manager = &controller.addBehaviour<play::BubbleManager>();
    manager->ball_parent = &scene.createObject("ball_parent");
    manager->bullend = &scene.createObject("bullend");
    manager->bullbegin = &scene.createObject("bullbegin");
    engine.frame(1.0f / 60);  // start-up: the first build
  }
};

void BM_LoadNextLevelLargest(benchmark::State& st) {
  PlayScene play;
  for (auto _ : st) {
    play.manager->LoadNextLevel();
    st.PauseTiming();
    play.engine.frame(1.0f / 60);  // the previous board's objects go
    st.ResumeTiming();
  }
  st.counters["bubbles"] = play.manager->bubbleGrid().Count();
}
BENCHMARK(BM_LoadNextLevelLargest)->Unit(benchmark::kMillisecond);

// The same with the frame that follows: the old board destroyed, the new bubbles started.
void BM_LoadNextLevelLargestWithFrame(benchmark::State& st) {
  PlayScene play;
  for (auto _ : st) {
    play.manager->LoadNextLevel();
    play.engine.frame(1.0f / 60);
  }
}
BENCHMARK(BM_LoadNextLevelLargestWithFrame)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
