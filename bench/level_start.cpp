// A level attempt's start on the largest shipped level in the game's play scene: reading its
// files, the reset and the board build with one bubble object per token from the game's own
// templates. The level is rebuilt in place as a retry does.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_system.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/play/bubble_manager.h"
#include "scenes/register_scenes.h"

namespace {

constexpr int kLargestLevel = 200;  // 622 bubbles

// The game's own play scene, with every template it uses, on the largest level.
struct PlayScene {
  engine::Engine engine{engine::Engine::Options{}};
  play::BubbleManager* manager = nullptr;

  PlayScene() {
    engine::WindowOptions window;
    window.headless = true;
    engine::installWindow(engine, window);
    scenes::registerScenes(engine);
    core::Commondata.level_number = kLargestLevel;
    engine.scenes().loadScene("MainPlayScene");
    engine.frame(1.0f / 60);  // the scene is built
    engine.frame(1.0f / 60);  // start-up: the first board
    engine::GameObject* controller = engine.scenes().find("Controller");
    manager = controller != nullptr ? controller->getBehaviour<play::BubbleManager>() : nullptr;
    if (manager == nullptr) throw std::runtime_error("the play scene has no board controller");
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
