// Saved-settings throughput: every set is its own durable transaction.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/store/settings_store.h"

namespace {

// mkdtemp fills in the X's inside `pattern` itself, so the path has to be built from it
// afterwards; an empty path means no folder was made.
std::filesystem::path freshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glimmerpop-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

void BM_SettingsSetInt(benchmark::State& state) {
  const auto folder = freshFolder();
  {
    // The inner block closes the store before remove_all deletes the folder under it.
    engine::SettingsStore store(folder / "settings.db");
    int value = 0;
    const std::string keys[] = {"TaskShootNumber", "Zodaza_count_coin_number", "Zodaza_level_star42"};
    for (auto _ : state) {
      // Rotates the three keys, so a key comes back with a value 3 higher: keys[1] gets 1, then 4.
      // No set repeats the value already stored.
      store.setInt(keys[value % 3], value);
      ++value;
    }
    state.counters["sets"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  std::filesystem::remove_all(folder);
}
// Real time: a durable write waits on the disk, which the CPU clock does not see.
BENCHMARK(BM_SettingsSetInt)->UseRealTime();

void BM_SettingsGetInt(benchmark::State& state) {
  const auto folder = freshFolder();
  {
    engine::SettingsStore store(folder / "settings.db");
    // Written before the timed loop, so the reads find a stored key instead of the default.
    store.setInt("Zodaza_count_coin_number", 250);
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("Zodaza_count_coin_number", 0));
    state.counters["gets"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SettingsGetInt)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
