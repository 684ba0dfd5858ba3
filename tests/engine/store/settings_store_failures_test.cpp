// Writes the file refuses, a second writer, and transactions that must not half-commit.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/log/log.h"
#include "engine/store/settings_store.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Runs body in a child process; true if it exited with 0.
template <class Body>
bool inChild(Body body) {
  // _exit() ends the child without running destructors. The child has copies of the parent's
  // objects, and a TempFolder destroyed there would delete the folder while the parent still uses
  // it.
  const pid_t child = fork();
  if (child == 0) _exit(body() ? 0 : 1);
  int status = 0;
  // A failed fork gives -1, which waitpid() would take as "any child", so it is ruled out first. A
  // child ended by a signal fails WIFEXITED and counts as false.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SettingsStoreFailures, TwoWritersCountingAtOnceLoseNoCount) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  // The temporary store is destroyed at the end of this statement, before the forks. An SQLite
  // connection must not be carried into a child process, so both children open their own.
  SettingsStore(file).setInt("TaskShootNumber", 0);
  std::vector<pid_t> children;
  for (int copy = 0; copy < 2; ++copy) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SettingsStore store(file);
      for (int shot = 0; shot < 40; ++shot) store.addInt("TaskShootNumber", 1);
      // An add that meets the other process's lock may still be held in memory, and _exit() would
      // drop it. The child therefore retries about once a millisecond, up to 2000 times, and
      // reports failure if something is still held.
      for (int wait = 0; !store.saving() && wait < 2000; ++wait) {
        usleep(1000);
        store.retryHeld();
      }
      _exit(store.saving() ? 0 : 1);
    }
    children.push_back(child);
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // Two writers of 40 adds make 80. A smaller sum would mean that one of them added to a value the
  // other had already replaced.
  EXPECT_EQ(SettingsStore(file).getInt("TaskShootNumber"), 80);
}

TEST(SettingsStoreFailures, AddCountsFromWhatTheFileHolds) {
  TempFolder folder;
  SettingsStore store(folder / "settings.db");
  // The key is missing, so the count starts from the given base: 5 + 1 = 6.
  EXPECT_EQ(store.addInt("fresh", 1, 5), 6);
  store.setString("text", "not a number");
  // Text is no number to count from, so the add starts from the default base of 0 and replaces the
  // text.
  EXPECT_EQ(store.addInt("text", 2), 2);
  store.setInt("near", 2147483646);
  // 2147483646 + 10 would overflow an int, so the sum stops at 2147483647. Subtracting the same
  // amount next gives 0, which shows that the limited value was stored and not just returned.
  EXPECT_EQ(store.addInt("near", 10), 2147483647);
  EXPECT_EQ(store.addInt("near", -2147483647), 0);
}

TEST(SettingsStoreFailures, FullDiskHoldsWritesReadsThemBackAndSavesThemLater) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  LogCapture log;
  {
    SettingsStore store(file);
    store.setInt("Zodaza_count_coin_number", 100);
    bool full = true;
    // The code the hook returns stands in for SQLite's own result. It reads full by reference, so
    // clearing the flag later frees the disk without setting a new hook.
    store.setFaultHook([&](std::string_view) { return full ? SQLITE_FULL : SQLITE_OK; });

    store.setInt("Zodaza_count_coin_number", 150);
    EXPECT_EQ(store.addInt("TaskShootNumber", 1), 1);
    EXPECT_EQ(store.addInt("TaskShootNumber", 1), 2);
    store.setString("Zodaza_heart_time", "5-100");
    EXPECT_FALSE(store.saving());
    // Four writes but three keys: the two adds to the same key share one held entry.
    EXPECT_EQ(store.heldWrites(), 3u);
    EXPECT_NE(store.problem().find("the disk is full"), std::string::npos) << store.problem();
    // The game reads what it wrote, not what the file still says.
    EXPECT_EQ(store.getInt("Zodaza_count_coin_number"), 150);
    EXPECT_EQ(store.getInt("TaskShootNumber"), 2);
    EXPECT_EQ(store.getString("Zodaza_heart_time"), "5-100");
    // A second store on the same file still sees 100, so the 150 read above comes from the first
    // store's memory.
    EXPECT_EQ(SettingsStore(file).getInt("Zodaza_count_coin_number"), 100);

    // A retry that fails must leave the changes held, or the values checked after reopening would
    // be lost.
    store.retryHeld();  // still full
    EXPECT_FALSE(store.saving());
    full = false;
    store.retryHeld();
    EXPECT_TRUE(store.saving());
    EXPECT_TRUE(store.problem().empty());
    EXPECT_EQ(store.heldWrites(), 0u);
  }
  SettingsStore reopened(file);
  EXPECT_EQ(reopened.getInt("Zodaza_count_coin_number"), 150);
  EXPECT_EQ(reopened.getInt("TaskShootNumber"), 2);
  EXPECT_EQ(reopened.getString("Zodaza_heart_time"), "5-100");
  // One line when the writes started to be held, not one per write.
  EXPECT_EQ(log.count(LogLevel::error), 1u);
}

TEST(SettingsStoreFailures, TransactionThatFailsAnywhereCommitsNothingUntilAllGoesIn) {
  // The three points of failure are the second write, the commit after both writes, and the start
  // before either of them.
  for (const char* failing : {"Zodaza_clean_num", "COMMIT", "BEGIN"}) {
    TempFolder folder;
    const auto file = folder / "settings.db";
    SettingsStore store(file);
    store.setInt("Zodaza_count_coin_number", 500);
    bool broken = true;
    store.setFaultHook([&](std::string_view key) { return broken && key == failing ? SQLITE_IOERR : SQLITE_OK; });
    {
      // The transaction lasts until the end of this block, so the checks after it see the outcome
      // of the whole purchase.
      SettingsStore::Transaction purchase(store);
      store.addInt("Zodaza_count_coin_number", -50);
      store.addInt("Zodaza_clean_num", 1);
    }
    EXPECT_FALSE(store.saving()) << failing;
    // The store that made the changes reads both halves, 500 - 50 = 450 and 1, while a second
    // store on the file must see neither of them.
    EXPECT_EQ(store.getInt("Zodaza_count_coin_number"), 450) << failing;
    EXPECT_EQ(store.getInt("Zodaza_clean_num"), 1) << failing;
    {
      SettingsStore peek(file);
      EXPECT_EQ(peek.getInt("Zodaza_count_coin_number"), 500) << failing;
      EXPECT_EQ(peek.getInt("Zodaza_clean_num"), 0) << failing;
    }
    broken = false;
    store.retryHeld();
    // One retry has to bring in both halves together. The new reader below confirms it from the
    // file.
    ASSERT_TRUE(store.saving()) << failing;
    SettingsStore peek(file);
    EXPECT_EQ(peek.getInt("Zodaza_count_coin_number"), 450) << failing;
    EXPECT_EQ(peek.getInt("Zodaza_clean_num"), 1) << failing;
  }
}

TEST(SettingsStoreFailures, KillBetweenTheHalvesOfATransactionKeepsTheFirstHalfOut) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  SettingsStore(file).setInt("Zodaza_count_coin_number", 500);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore store(file);
    // SIGKILL cannot be caught, so no destructor or rollback code runs in the child. It strikes at
    // the second key, after the coins were changed but before the transaction's block ends.
    store.setFaultHook([](std::string_view key) {
      if (key == "Zodaza_clean_num") kill(getpid(), SIGKILL);
      return SQLITE_OK;
    });
    SettingsStore::Transaction purchase(store);
    store.addInt("Zodaza_count_coin_number", -50);
    store.addInt("Zodaza_clean_num", 1);
    // Reached just if the hook did not fire. The child then exits normally and the WIFSIGNALED
    // check in the parent fails.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  SettingsStore store(file);
  EXPECT_EQ(store.getInt("Zodaza_count_coin_number"), 500);
  EXPECT_EQ(store.getInt("Zodaza_clean_num"), 0);
}

TEST(SettingsStoreFailures, FileLockedByAnotherProgramHoldsWritesUntilItIsFree) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  SettingsStore store(file);
  store.setInt("Zodaza_count_heart_number", 5);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once and keeps it until the COMMIT below. The
  // UPDATE matches no row, so the other program changes no data.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE settings SET value = 1 WHERE key = 'unrelated'", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  store.setInt("Zodaza_count_heart_number", 4);
  store.addInt("TaskShootNumber", 1);
  EXPECT_FALSE(store.saving());
  EXPECT_NE(store.problem().find("another program holds the save file"), std::string::npos) << store.problem();
  EXPECT_EQ(store.getInt("Zodaza_count_heart_number"), 4);
  // The lock is still taken, so this retry must fail and keep both changes.
  store.retryHeld();
  EXPECT_FALSE(store.saving());

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store.retryHeld();
  EXPECT_TRUE(store.saving());
  SettingsStore peek(file);
  EXPECT_EQ(peek.getInt("Zodaza_count_heart_number"), 4);
  EXPECT_EQ(peek.getInt("TaskShootNumber"), 1);
}

TEST(SettingsStoreFailures, RealFileSizeLimitMidRunIsHeldAndSavedOnceLifted) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  SettingsStore(file).setInt("seed", 1);
  // The size limit and the signal setting apply to a whole process, so they are changed in a child
  // and the test runner keeps its own.
  EXPECT_TRUE(inChild([&] {
    // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
    // ignored, the write fails with an error that the store can handle.
    signal(SIGXFSZ, SIG_IGN);
    SettingsStore store(file);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    // Just the soft limit is lowered. The hard limit stays as it was, which lets the process raise
    // the soft one again afterwards.
    limit.rlim_cur = 0;  // no file may grow: every WAL append fails
    setrlimit(RLIMIT_FSIZE, &limit);
    for (int i = 0; i < 50; ++i) store.addInt("TaskShootNumber", 1);
    // Taken before the limit is lifted, since the retry below empties what is held.
    const bool held = !store.saving() && store.getInt("TaskShootNumber") == 50;
    setrlimit(RLIMIT_FSIZE, &before);
    store.retryHeld();
    return held && store.saving();
  }));
  EXPECT_EQ(SettingsStore(file).getInt("TaskShootNumber"), 50);
}

}  // namespace
}  // namespace engine
