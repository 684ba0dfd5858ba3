// Damaged save files: what is kept, what the player is told, and where the damaged bytes go.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/log/log.h"
#include "engine/store/settings_store.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

constexpr int kRows = 3000;
std::string keyOf(int i) { return "Zodaza_level_star" + std::to_string(i); }

// Overwrites one page in the middle of the file, as a bad sector would.
void damagePage(const fs::path& file, int page) {
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  bytes.seekp(static_cast<std::streamoff>(page) * 4096);
  const std::string junk(4096, '\xA5');
  bytes.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

void fill(const fs::path& file, int value) {
  SettingsStore store(file);
  SettingsStore::Transaction all(store);
  for (int i = 0; i < kRows; ++i) store.setInt(keyOf(i), value);
}

TEST(SettingsStoreRecovery, DamagedFileIsRestoredFromTheBackupOfTheLastStart) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  fill(file, 1);                            // first run
  SettingsStore(file).setInt(keyOf(7), 2);  // second run: backed up at its start, then a change
  damagePage(file, 12);

  LogCapture log;
  SettingsStore store(file);
  EXPECT_TRUE(store.persistent());
  EXPECT_NE(store.recovery().find("restored from the backup"), std::string::npos) << store.recovery();
  EXPECT_EQ(store.getInt(keyOf(7)), 1);  // what the second run started with
  EXPECT_EQ(store.getInt(keyOf(kRows - 1)), 1);
  ASSERT_EQ(log.count(LogLevel::error), 1u);
  EXPECT_NE(log.lines(LogLevel::error).front().find("settings.db.damaged"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder / "settings.db.damaged"));
  EXPECT_TRUE(store.saving());
}

TEST(SettingsStoreRecovery, WithoutABackupTheRowsThatStillReadAreKept) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  fill(file, 3);
  fs::remove(folder / "settings.db.backup");
  for (int page = 10; page < 14; ++page) damagePage(file, page);

  SettingsStore store(file);
  EXPECT_NE(store.recovery().find("could still be read"), std::string::npos) << store.recovery();
  int kept = 0;
  for (int i = 0; i < kRows; ++i) kept += store.getInt(keyOf(i)) == 3;
  // A few pages of rows are gone; those on either side of them are not.
  EXPECT_GT(kept, kRows - 400);
  EXPECT_LT(kept, kRows);
  EXPECT_EQ(store.getInt(keyOf(0)), 3);
  EXPECT_EQ(store.getInt(keyOf(kRows - 1)), 3);
  // The rebuilt store is backed up in turn.
  EXPECT_TRUE(fs::exists(folder / "settings.db.backup"));
}

TEST(SettingsStoreRecovery, JournalGoesAsideWithItsFileAndItsRowsAreRead) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  fill(file, 3);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore store(file);
    store.setInt(keyOf(kRows - 1), 9);
    kill(getpid(), SIGKILL);  // the write lives in the journal only
  }
  waitpid(child, nullptr, 0);
  fs::remove(folder / "settings.db.backup");
  ASSERT_GT(fs::file_size(folder / "settings.db-wal"), 0u);
  for (int page = 10; page < 14; ++page) damagePage(file, page);

  SettingsStore store(file);
  EXPECT_NE(store.recovery().find("could still be read"), std::string::npos) << store.recovery();
  EXPECT_EQ(store.getInt(keyOf(kRows - 1)), 9);  // read through the journal that went aside
  ASSERT_TRUE(fs::exists(folder / "settings.db.damaged-wal"));
  EXPECT_GT(fs::file_size(folder / "settings.db.damaged-wal"), 0u);
  store.setInt(keyOf(1), 2);
  EXPECT_EQ(SettingsStore(file).getInt(keyOf(1)), 2);
}

TEST(SettingsStoreRecovery, NothingReadableAndNoBackupStartsAfresh) {
  TempFolder folder;
  const auto file = folder / "settings.db";
  std::ofstream(file, std::ios::binary) << std::string(8192, 'G');
  SettingsStore store(file);
  EXPECT_NE(store.recovery().find("could not be recovered"), std::string::npos) << store.recovery();
  EXPECT_TRUE(store.saving());
}

}  // namespace
}  // namespace engine
