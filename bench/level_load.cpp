// Loading and parsing the largest level: the board file of at most 250 lines plus its shot file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "game/levels/levels.h"

namespace {

namespace fs = std::filesystem;

// The heaviest board the format allows: 250 full rows with aligned columns.
std::string fullBoard() {
  std::string text;
  for (int row = 0; row < 250; ++row) {
    for (int col = 0; col < 11; ++col) {
      if (col > 0) text += "  ";
      text += (row % 2 == 1 && col == 10) ? "-" : std::to_string(1 + (row + col) % 6 + (col == 3 ? 100 : 0));
    }
    text += "\r\n";
  }
  return text;
}

std::size_t lineCount(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return static_cast<std::size_t>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

// The level number of the longest board in the game's assets (0 if there is none) and its lines.
std::pair<int, std::size_t> largestShippedLevel() {
  const fs::path folder = engine::assets::root() / "levels";
  std::error_code ec;
  int best = 0;
  std::size_t bestLines = 0;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().stem().string();
    if (!name.starts_with("leveldata") || name.starts_with("leveldatashoot")) continue;
    const std::string number = name.substr(9);
    if (number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit)) continue;
    if (const std::size_t lines = lineCount(entry.path()); lines > bestLines) {
      bestLines = lines;
      best = std::stoi(number);
    }
  }
  return {best, bestLines};
}

void BM_ParseFullBoard(benchmark::State& state) {
  const std::string text = fullBoard();
  for (auto _ : state) {
    levels::LevelFile file = levels::readLevel("leveldata1", text, 250, 11);
    benchmark::DoNotOptimize(file);
  }
}
BENCHMARK(BM_ParseFullBoard)->Unit(benchmark::kMicrosecond);

// Through the loader and the assets service, file reads included.
void loadRepeatedly(benchmark::State& state, int level) {
  levels::Levels* levels = levels::Levels::Instance();
  for (auto _ : state) {
    levels->LoadLevelData(level);
    benchmark::DoNotOptimize(levels->GetLevel(0));
  }
}

// The longest board the game ships.
void BM_LoadLargestShippedLevel(benchmark::State& state) {
  engine::Engine engine;
  const auto [level, lines] = largestShippedLevel();
  if (level == 0) {
    state.SkipWithError("no level files in the assets");
    return;
  }
  state.SetLabel("leveldata" + std::to_string(level) + ", " + std::to_string(lines) + " lines");
  loadRepeatedly(state, level);
}
BENCHMARK(BM_LoadLargestShippedLevel)->Unit(benchmark::kMicrosecond);

// The longest board the format allows, from a scratch assets folder.
void BM_LoadFullBoardLevel(benchmark::State& state) {
  engine::Engine engine;
  const fs::path scratch = fs::temp_directory_path() / "glimmerpop_bench_levels";
  fs::create_directories(scratch / "levels");
  std::ofstream(scratch / "levels" / "leveldata1.txt", std::ios::binary) << fullBoard();
  std::ofstream(scratch / "levels" / "leveldatashoot1.txt", std::ios::binary) << "60\r\nType 2\r\nGoal 3\r\n";
  engine::assets::setRoot(scratch);
  state.SetLabel("250 lines");
  loadRepeatedly(state, 1);
  engine::assets::setRoot({});
  fs::remove_all(scratch);
}
BENCHMARK(BM_LoadFullBoardLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
