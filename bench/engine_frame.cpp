// Cost of one frame with a busy scene: 2,000 objects, 500 running tweens, 200 waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

namespace {

// Times engine frames over a scene filled once before timing starts. Each object carries a Spinner
// whose update and fixedUpdate do almost nothing, so the time is mainly the engine's own per-frame
// work. Tweens and waiting routines go to separate objects, and one untimed frame runs before the
// measured ones.
class Spinner : public engine::Behaviour {
 public:
  void update() override { angle_ += 90.0f * engine().time().deltaTime(); }
  void fixedUpdate() override { ++steps_; }
  engine::Routine sleepy() {
    // The loop waits again after each wait ends, so the routine never finishes however many frames
    // are timed.
    for (;;) co_await engine::Wait(1000.0f);
  }

 private:
  float angle_ = 0;
  int steps_ = 0;
};

void BM_EngineFrame(benchmark::State& state) {
  engine::Engine e;
  engine::Scene& scene = e.scenes().active();
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 2000; ++i) {
    engine::GameObject& o = scene.createObject("bubble");
    o.addBehaviour<Spinner>();
    // Eleven to a row: object 25 lands in column 3, row 2, at (216, -124).
    o.transform().setPosition({static_cast<float>(i % 11) * 72.0f, static_cast<float>(i / 11) * -62.0f});
    objects.push_back(&o);
  }
  for (int i = 0; i < 500; ++i)
    engine::moveTo(*objects[static_cast<std::size_t>(i)],
                   {.y = 500, .time = 2, .easetype = "easeInOutSine", .looptype = engine::LoopType::pingPong});
  for (int i = 0; i < 200; ++i) {
    auto* s = objects[static_cast<std::size_t>(1000 + i)]->getBehaviour<Spinner>();
    s->startRoutine(s->sleepy());
  }
  e.frame(1.0f / 60.0f);  // starts everything
  for (auto _ : state) e.frame(1.0f / 60.0f);
  // Read after timing, so the counters show whether the load lasted.
  state.counters["tweens"] = static_cast<double>(e.tweens().count());
  state.counters["routines"] = static_cast<double>(e.routines().count());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
