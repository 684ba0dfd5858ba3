// Frames of the real play scene, headless at the game's own screen size and drawn as a window
// draws them (only frames in which something changed): sitting still, and aiming, which redraws
// every frame. The board is level 200's rows repeated to 2, 60 or 240 rows, so the figures show
// what rows below the screen cost.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "automation/console.h"
#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "scenes/register_scenes.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(line);
  return out;
}

// Level 200's board repeated (rows keep their odd/even shape) to `rows` rows.
fs::path boardOf(int rows, const fs::path& folder) {
  const std::vector<std::string> source = lines(fs::path(GLIMMERPOP_SOURCE_ASSETS) / "levels/leveldata200.txt");
  if (source.size() < 2) throw std::runtime_error("level 200's board cannot be read");
  const fs::path file = folder / ("board" + std::to_string(rows) + ".txt");
  std::ofstream out(file);
  const std::size_t pairs = source.size() / 2 * 2;
  for (int r = 0; r < rows; ++r) out << source[static_cast<std::size_t>(r) % pairs] << '\n';
  return file;
}

struct PlayFrame {
  explicit PlayFrame(int rows) : engine(engine::Engine::Options{}) {
    char pattern[] = "/tmp/glimmerpop-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary folder");
    folder = pattern;
    engine::WindowOptions window;
    window.headless = true;
    render = engine::installWindow(engine, window);
    scenes::registerScenes(engine);
    console = std::make_unique<automation::Console>(engine);
    const fs::path shots = fs::path(GLIMMERPOP_SOURCE_ASSETS) / "levels/leveldatashoot200.txt";
    must("levelfile 200 " + boardOf(rows, folder).string() + " " + shots.string());
    must("play 200");
    must("settle");
    render->setDrawEveryFrame(true);
    engine.frame(1.0f / 60);
  }
  // Puts a finger down; it then moves between two aim points, so every frame changes the aim line.
  void startAiming() {
    for (float degrees : {70.0f, 110.0f}) {
      const automation::Json a = must("aim " + std::to_string(degrees));
      aims.push_back({a["x"].get<float>(), a["y"].get<float>()});
    }
    engine.frame(1.0f / 60);
  }
  ~PlayFrame() {
    console.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  automation::Json must(const std::string& line) {
    automation::Json a = console->answer(line).value();
    if (!a.value("ok", false)) throw std::runtime_error(line + ": " + a.dump());
    return a;
  }
  void aimFrame(int i) {
    const engine::Vec2 at = aims[static_cast<std::size_t>(i % 2)];
    render->input().injectTouch(engine::TouchPhase::Moved, at.x, at.y);
    engine.frame(1.0f / 60);
  }

  fs::path folder;
  engine::Engine engine;
  engine::RenderSystem* render = nullptr;
  std::unique_ptr<automation::Console> console;
  std::vector<engine::Vec2> aims;
};

void report(benchmark::State& state, PlayFrame& play, std::uint64_t drawnBefore, std::uint64_t partialBefore) {
  const auto perFrame = [&](std::uint64_t n) {
    return static_cast<double>(n) / static_cast<double>(state.iterations());
  };
  state.counters["drawn"] = perFrame(play.render->framesDrawn() - drawnBefore);
  state.counters["in_parts"] = perFrame(play.render->partialFrames() - partialBefore);
  state.counters["objects"] = static_cast<double>(play.engine.scenes().active().objectCount());
}

// Nothing touched: only the pup's idle frames (and the vortices in view) change, at their own
// rate. Also parts the time into frames that drew nothing (the cost of a woken tick when
// nothing changed) and frames drawn in parts.
void BM_StillFrame(benchmark::State& state) {
  PlayFrame play(static_cast<int>(state.range(0)));
  const std::uint64_t drawn = play.render->framesDrawn(), parts = play.render->partialFrames();
  using Clock = std::chrono::steady_clock;
  Clock::duration quiet{}, busy{};
  std::uint64_t quietFrames = 0;
  for (auto _ : state) {
    const std::uint64_t before = play.render->framesDrawn();
    const Clock::time_point start = Clock::now();
    play.engine.frame(1.0f / 60);
    const Clock::duration took = Clock::now() - start;
    if (play.render->framesDrawn() == before) {
      quiet += took;
      ++quietFrames;
    } else {
      busy += took;
    }
  }
  report(state, play, drawn, parts);
  const auto us = [](Clock::duration d, std::uint64_t n) {
    return n == 0 ? 0.0 : std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(n);
  };
  state.counters["quiet_us"] = us(quiet, quietFrames);
  state.counters["drawn_us"] = us(busy, static_cast<std::uint64_t>(state.iterations()) - quietFrames);
}
BENCHMARK(BM_StillFrame)->Arg(2)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);

// Aiming: the finger moves every frame, so every frame is drawn.
void BM_AimingFrame(benchmark::State& state) {
  PlayFrame play(static_cast<int>(state.range(0)));
  play.startAiming();
  const std::uint64_t drawn = play.render->framesDrawn(), parts = play.render->partialFrames();
  int i = 0;
  for (auto _ : state) play.aimFrame(++i);
  report(state, play, drawn, parts);
}
BENCHMARK(BM_AimingFrame)->Arg(2)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);

// The same frames without drawing: what the loop, the behaviours and the visibility cost.
void BM_AimingFrameUndrawn(benchmark::State& state) {
  PlayFrame play(static_cast<int>(state.range(0)));
  play.render->setDrawEveryFrame(false);
  play.startAiming();
  int i = 0;
  for (auto _ : state) play.aimFrame(++i);
  state.counters["objects"] = static_cast<double>(play.engine.scenes().active().objectCount());
}
BENCHMARK(BM_AimingFrameUndrawn)->Arg(2)->Arg(60)->Arg(240)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
