/*
 * Exercises the settings store through its public calls on real files in a temporary folder. Most
 * of the tests write through one store, end it by scope or by killing its process, and look at the
 * same path through another, so what they compare has come from disk. The rest cover hostile text,
 * a file that is no database and a path that cannot be opened, where the store has to stay usable.
 */
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <limits>

#include "engine/log/log.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

TEST(SettingsStore, ValuesSurviveReopeningWithTypesKeptApart) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  {
    // The block closes this store before the next one opens the file, so the values below are not
    // read from its memory.
    SettingsStore store(file);
    EXPECT_TRUE(store.persistent());
    EXPECT_EQ(store.getInt("Zodaza_count_heart_number", 5), 5);
    EXPECT_EQ(store.getString("Zodaza_heart_time", "0"), "0");
    store.setInt("Zodaza_count_coin_number", 120);
    store.setInt("Zodaza_count_coin_number", 90);  // overwrite, not a second row
    store.setInt("Zodaza_level_star7", 3);
    // The lowest int shows that the sign and the full 32-bit range survive the file.
    store.setInt("minimum", std::numeric_limits<int>::min());
    store.setString("Zodaza_heart_time", "4-863999");
    store.setString("empty", "");
    store.setInt("gone", 1);
    store.deleteKey("gone");
  }
  SettingsStore store(file);
  EXPECT_EQ(store.getInt("Zodaza_count_coin_number", 0), 90);
  EXPECT_EQ(store.getInt("Zodaza_level_star7", 0), 3);
  EXPECT_EQ(store.getInt("minimum", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(store.getString("Zodaza_heart_time", "0"), "4-863999");
  EXPECT_TRUE(store.hasKey("empty"));
  // An empty string is a stored value, not a missing one, so the default must not replace it.
  EXPECT_EQ(store.getString("empty", "default"), "");
  EXPECT_FALSE(store.hasKey("gone"));
  EXPECT_EQ(store.getInt("gone", 7), 7);
  // A key read as the other type is absent to that reader.
  EXPECT_EQ(store.getInt("Zodaza_heart_time", -1), -1);
  EXPECT_EQ(store.getString("Zodaza_level_star7", "none"), "none");
}

TEST(SettingsStore, KeysAndValuesAreDataNotSql) {
  TempFolder folder;
  SettingsStore store(folder / "settings.db");
  // The quote would end a string literal if the key were pasted into a statement, and the rest
  // would then run as SQL. The value below tries the same with a DELETE.
  const std::string key = "x'); DROP TABLE settings; --";
  store.setInt("kept", 1);
  store.setString(key, "'; DELETE FROM settings; --");
  EXPECT_EQ(store.getString(key), "'; DELETE FROM settings; --");
  EXPECT_EQ(store.getInt("kept"), 1);
  // A key cut off at its quote would have been stored as "x", so that name must be absent.
  EXPECT_EQ(store.getInt("x"), 0);
}

TEST(SettingsStore, SetSurvivesTheProcessBeingKilled) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore store(file);
    store.setInt("Zodaza_count_coin_number", 4321);
    store.setString("Zodaza_heart_time", "11-3600");
    kill(getpid(), SIGKILL);  // no destructor, no close, no checkpoint
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // Confirms that the child died by the signal. A normal exit would prove nothing about a sudden
  // end.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);
  SettingsStore store(file);
  EXPECT_EQ(store.getInt("Zodaza_count_coin_number"), 4321);
  EXPECT_EQ(store.getString("Zodaza_heart_time"), "11-3600");
}

TEST(SettingsStore, GarbageFileIsSetAsideAndStoreStartsEmpty) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  const std::string garbage(5000, 'G');
  std::ofstream(file, std::ios::binary) << garbage;

  LogCapture log;
  {
    SettingsStore store(file);
    EXPECT_TRUE(store.persistent());
    // The default comes back, so nothing from the garbage was taken for a setting.
    EXPECT_EQ(store.getInt("Zodaza_count_heart_number", 5), 5);
    store.setInt("Zodaza_count_heart_number", 2);
  }
  // Setting the file aside is reported once, in a line that names both the original path and the
  // place the bytes went to.
  ASSERT_EQ(log.count(LogLevel::error), 1u);
  const std::string line = log.lines(LogLevel::error).front();
  EXPECT_NE(line.find(file.string()), std::string::npos) << line;
  EXPECT_NE(line.find("settings.db.damaged"), std::string::npos) << line;

  // The damaged bytes are kept for inspection, and the fresh store works across runs.
  std::ifstream aside(folder / "settings.db.damaged", std::ios::binary);
  std::string kept((std::istreambuf_iterator<char>(aside)), {});
  EXPECT_EQ(kept, garbage);
  EXPECT_EQ(SettingsStore(file).getInt("Zodaza_count_heart_number", 5), 2);
}

TEST(SettingsStore, UnusableFolderFallsBackToMemoryForTheRun) {
  TempFolder folder;
  // A regular file takes the place of the parent folder, so the folder cannot be made. Unlike a
  // permission change, this also stops a test run as root.
  std::ofstream(folder / "blocker") << "a file where the folder should be";
  LogCapture log;
  SettingsStore store(folder / "blocker" / "settings.db");
  EXPECT_FALSE(store.persistent());
  EXPECT_EQ(log.count(LogLevel::error), 1u);
  // Without a file the store still has to hand back what was written during the run.
  store.setInt("Zodaza_music", 0);
  EXPECT_EQ(store.getInt("Zodaza_music", 1), 0);
  // The file that was in the way is nobody's store and is left alone.
  EXPECT_TRUE(std::filesystem::is_regular_file(folder / "blocker"));
}

}  // namespace
}  // namespace engine
