// Scrolling the level map from level 1 to level 200 on the real map scene, drawn through SDL's
// software renderer at the design size: every frame moves the map on, so pages come and go.
// Reports the frames of one sweep, the mean and the slowest frame (a page coming into view has
// its picture rasterised then) and how many level buttons existed at once at most; again with
// the keys' focus ring showing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "game/core/commondata.h"
#include "game/menus/buttton_animation.h"
#include "game/menus/map_move_event.h"
#include "scenes/register_scenes.h"

namespace {

constexpr float kStep = 60;  // content units a frame: 3600 a second at 60 frames

struct Map {
  Map() : engine(engine::Engine::Options{}) {
    engine::WindowOptions options;
    options.headless = true;
    render = engine::installWindow(engine, options);
    render->setDrawEveryFrame(true);
    scenes::registerScenes(engine);
    engine.scenes().loadScene("MainMenuScene");
    engine.frame(1.0f / 60);
    engine.frame(1.0f / 60);
    mover = engine.scenes().active().behaviourOfType<menus::MapMoveEvent>();
  }
  std::size_t buttons() { return engine.scenes().active().behavioursOfType<menus::butttonAnimation>().size(); }

  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  menus::MapMoveEvent* mover = nullptr;
};

// With ring true, a key has shown the focus ring first, so the UI also keeps the focus each frame.
void sweep(benchmark::State& state, bool ring) {
  core::resetCommondata();
  Map m;
  if (ring) {
    m.render->input().tapKey(SDLK_DOWN);
    m.engine.frame(1.0f / 60);
    m.engine.frame(1.0f / 60);
  }
  double slowest = 0, frames = 0, total = 0;
  std::size_t most = 0;
  for (auto _ : state) {
    m.mover->setHeight(m.mover->max_y);
    m.engine.frame(1.0f / 60);
    for (float y = m.mover->max_y; y > m.mover->min_y; y -= kStep) {
      m.mover->setHeight(y);
      const auto start = std::chrono::steady_clock::now();
      m.engine.frame(1.0f / 60);
      SDL_RenderFlush(m.render->graphics().renderer());
      const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
      slowest = std::max(slowest, took.count());
      total += took.count();
      most = std::max(most, m.buttons());
      ++frames;
    }
  }
  state.counters["frames_per_sweep"] = frames / static_cast<double>(state.iterations());
  state.counters["mean_frame_ms"] = total / frames;
  state.counters["slowest_frame_ms"] = slowest;
  state.counters["most_buttons"] = static_cast<double>(most);
}

void BM_ScrollMapOneToTwoHundred(benchmark::State& state) { sweep(state, false); }
BENCHMARK(BM_ScrollMapOneToTwoHundred)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ScrollMapWithTheFocusRing(benchmark::State& state) { sweep(state, true); }
BENCHMARK(BM_ScrollMapWithTheFocusRing)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
