// 300 falling bubbles piling up in a walled field: the cost of one fixed physics step.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

constexpr int kBubbles = 300;
constexpr int kSteps = 600;

void buildField(engine::Scene& scene) {
  // The field is 792 wide; a floor and two walls keep the bubbles in contact with each other.
  auto& walls = scene.createObject("walls");
  walls.addBehaviour<engine::EdgeCollider>(
      std::vector<engine::Vec2>{{-396, 2600}, {-396, -800}, {396, -800}, {396, 2600}});
  for (int i = 0; i < kBubbles; ++i) {
    auto& bubble = scene.createObject("ball");
    // Rows of ten, every other row shifted, so the pile settles unevenly.
    const float x = -360.0f + static_cast<float>(i % 10) * 80.0f + static_cast<float>((i / 10) % 2) * 20.0f;
    bubble.transform().setPosition(engine::Vec2{x, -700.0f + static_cast<float>(i / 10) * 80.0f});
    auto& body = bubble.addBehaviour<engine::Rigidbody>();
    body.setGravityScale(60);
    body.setVelocity({static_cast<float>((i * 37) % 100 - 50), 0});
    bubble.addBehaviour<engine::CircleCollider>(36.0f);
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<engine::Engine>();
    buildField(engine->scenes().active());
    engine::PhysicsWorld& world = *engine::PhysicsWorld::of(*engine);
    world.setSolverIterations(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    state.ResumeTiming();
    for (int step = 0; step < kSteps; ++step) world.step(0.02f);
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["per_step"] = benchmark::Counter(static_cast<double>(state.iterations()) * kSteps,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The engine's solver passes (8 velocity, 3 position), and a cheaper setting for comparison.
BENCHMARK(BM_PhysicsStep)->Args({8, 3})->Args({6, 2})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
