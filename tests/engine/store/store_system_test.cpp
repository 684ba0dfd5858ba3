/*
 * Checks where an engine keeps its settings: in settings.db under the data folder when one is
 * given, otherwise in memory. Values go in through the global store::settings() and come back
 * through it or through the engine's StoreSystem.
 */
#include "engine/store/store_system.h"

#include <gtest/gtest.h>

#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

TEST(StoreSystem, EngineKeepsSettingsInItsDataFolder) {
  testing::TempFolder folder;
  Engine::Options options;
  options.dataDir = (folder / "data").string();
  {
    // This engine ends with the block, so the second one has to load the 12 from the file.
    Engine engine(options);
    store::settings().setInt("Zodaza_level_name", 12);
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "settings.db"));
  }
  Engine engine(options);
  EXPECT_EQ(StoreSystem::of(engine).settings().getInt("Zodaza_level_name"), 12);
}

TEST(StoreSystem, HeadlessRunWithoutDataFolderKeepsSettingsInMemory) {
  Engine engine;  // headless, no --data-dir: a test must not write into the player's data
  SettingsStore& settings = store::settings();
  EXPECT_FALSE(settings.persistent());
  settings.setString("Zodaza_heart_time", "3-100");
  EXPECT_EQ(settings.getString("Zodaza_heart_time", "0"), "3-100");
}

}  // namespace
}  // namespace engine
