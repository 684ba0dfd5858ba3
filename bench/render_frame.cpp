// One play-scene-sized frame through SDL's software renderer at 792 x 1320: a background, 250
// bubbles, 30 labels and 300 particles. A board at rest is kept from frame to frame, so the
// moving-board variant gives the cost of drawing everything.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"

namespace {

struct Frame {
  Frame() : engine(engine::Engine::Options{}) {
    engine::WindowOptions options;
    options.headless = true;
    options.width = 792;
    options.height = 1320;
    render = engine::installWindow(engine, options);
    engine::Scene& scene = engine.scenes().active();
    auto& camera = scene.createObject("Main Camera").addBehaviour<engine::Camera>();
    camera.transform().setPosition({0, 0, -10});
    auto& bg = scene.createObject("BG").addBehaviour<engine::SpriteRenderer>(engine::Sprite::load("BG1"));
    bg.setSortingLayer(-1);
    for (int i = 0; i < 250; ++i) {
      auto& o = scene.createObject("Ball" + std::to_string(i));
      const int row = i / 11, col = i % 11;
      o.transform().setPosition(
          {-360.0f + static_cast<float>(col * 72 + (row % 2) * 36), 600.0f - static_cast<float>(row) * 62.35f, 0});
      o.addBehaviour<engine::SpriteRenderer>(engine::Sprite::load("_bubble_" + std::to_string(1 + i % 6)));
    }
    for (int i = 0; i < 30; ++i) {
      auto& o = scene.createObject("score" + std::to_string(i));
      o.transform().setPosition(
          {-300.0f + static_cast<float>((i % 6) * 120), -300.0f - static_cast<float>((i / 6) * 60), 0});
      o.addBehaviour<engine::TextMesh>(std::to_string(100 * (i + 1))).setSortingOrder(10);
    }
    for (int i = 0; i < 3; ++i) {
      engine::ParticleSettings s;
      s.burstCount = 100;
      s.duration = 0;
      s.lifetimeMin = s.lifetimeMax = 1000;
      s.gravity = {};
      s.speedMin = s.speedMax = 0;
      s.emitRadius = 150;
      s.startSize = s.endSize = 20;
      s.startColor = s.endColor = {1, 0.9f, 0.4f, 0.9f};
      auto& o = scene.createObject("effect" + std::to_string(i));
      o.transform().setPosition({-250.0f + static_cast<float>(i * 250), -100, 0});
      o.addBehaviour<engine::ParticleSystem>(s).setSortingOrder(20);
    }
    engine.frame(1.0f / 60);
    // Warm the texture and text caches: pictures are rasterised at their exact size once they
    // have been drawn at it two frames running, so the timed frames are the steady ones.
    for (int i = 0; i < 2; ++i) {
      render->drawFrame();
      SDL_RenderFlush(render->graphics().renderer());
    }
  }
  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
};

void BM_DrawFrame(benchmark::State& state) {
  Frame f;
  for (auto _ : state) {
    f.render->drawFrame();
    SDL_RenderFlush(f.render->graphics().renderer());
  }
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMillisecond);

// As BM_DrawFrame with the first bubble moving every frame: nothing of the board can be kept
// from the frame before, so every copy is drawn (a board in motion).
void BM_DrawFrameBoardMoving(benchmark::State& state) {
  Frame f;
  engine::Transform& first = f.engine.scenes().active().find("Ball0")->transform();
  const engine::Vec3 at = first.position();
  int frame = 0;
  for (auto _ : state) {
    first.setPosition({at.x + float(++frame % 2), at.y, at.z});
    f.render->drawFrame();
    SDL_RenderFlush(f.render->graphics().renderer());
  }
}
BENCHMARK(BM_DrawFrameBoardMoving)->Unit(benchmark::kMillisecond);

// The same with the engine's whole frame around it (behaviours, visibility, then drawing).
void BM_EngineFrame(benchmark::State& state) {
  Frame f;
  f.render->setDrawEveryFrame(true);
  for (auto _ : state) {
    f.engine.frame(1.0f / 60);
    SDL_RenderFlush(f.render->graphics().renderer());
  }
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
