// What a write costs the frame when the save file is locked by another program, next to the
// cost of a counter and of a purchase when all is well. Wall time: the waits are sleeps.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/log.h"
#include "engine/store/settings_store.h"

namespace {

std::filesystem::path freshFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "glimmerpop-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Another program holding the write lock for as long as it lives.
struct LockedByOther {
  explicit LockedByOther(const std::filesystem::path& file) {
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT OR REPLACE INTO settings VALUES ('other', 1)", nullptr, nullptr, nullptr);
  }
  ~LockedByOther() {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  sqlite3* db = nullptr;
};

void BM_CounterAdd(benchmark::State& state) {
  const auto folder = freshFolder();
  {
    engine::SettingsStore store(folder / "settings.db");
    for (auto _ : state) benchmark::DoNotOptimize(store.addInt("TaskShootNumber", 1));
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CounterAdd)->UseRealTime();

void BM_Purchase(benchmark::State& state) {
  const auto folder = freshFolder();
  {
    engine::SettingsStore store(folder / "settings.db");
    for (auto _ : state) {
      engine::SettingsStore::Transaction purchase(store);
      store.addInt("Zodaza_count_coin_number", -10);
      store.addInt("Zodaza_clean_num", 1);
    }
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Purchase)->UseRealTime();

// The write that finds the file locked: it waits out the short busy timeout, then is held.
void BM_FirstWriteIntoALockedFile(benchmark::State& state) {
  const auto folder = freshFolder();
  engine::Log::instance().setEcho(false);
  {
    engine::SettingsStore(folder / "settings.db").setInt("seed", 1);
    LockedByOther other(folder / "settings.db");
    for (auto _ : state) {
      state.PauseTiming();
      auto store = std::make_unique<engine::SettingsStore>(folder / "settings.db");
      state.ResumeTiming();
      store->setInt("Zodaza_count_heart_number", 4);
      state.PauseTiming();
      store.reset();
      state.ResumeTiming();
    }
  }
  engine::Log::instance().setEcho(true);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FirstWriteIntoALockedFile)->UseRealTime();

// Later writes while the file is locked: they queue in memory and touch no disk.
void BM_WriteWhileHeld(benchmark::State& state) {
  const auto folder = freshFolder();
  engine::Log::instance().setEcho(false);
  {
    engine::SettingsStore store(folder / "settings.db");
    store.setInt("seed", 1);
    LockedByOther other(folder / "settings.db");
    store.setInt("Zodaza_count_heart_number", 4);  // now held
    int value = 0;
    for (auto _ : state) store.setInt("TaskShootNumber", ++value);
  }
  engine::Log::instance().setEcho(true);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteWhileHeld)->UseRealTime();

// The retry the store system makes twice a second while the file stays locked.
void BM_RetryAgainstALockedFile(benchmark::State& state) {
  const auto folder = freshFolder();
  engine::Log::instance().setEcho(false);
  {
    engine::SettingsStore store(folder / "settings.db");
    store.setInt("seed", 1);
    LockedByOther other(folder / "settings.db");
    store.setInt("Zodaza_count_heart_number", 4);
    for (auto _ : state) store.retryHeld();
  }
  engine::Log::instance().setEcho(true);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RetryAgainstALockedFile)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
