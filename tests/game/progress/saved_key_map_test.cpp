/*
 * Saves and loads key bindings through a settings store kept in a real folder, so that a second
 * store on the same folder stands for a restarted game. With nothing saved, or for an action whose
 * saved keys are unusable, loading falls back to the default bindings.
 */
#include "game/progress/saved_key_map.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/log/log.h"
#include "engine/store/store_system.h"

namespace progress {
namespace {

class SavedKeyMap : public ::testing::Test {
 protected:
  // The process id keeps test processes running at the same time out of each other's folder. Tests
  // within one process share it, so it is removed before and after each.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("glimmerpop_saved_keys_" + std::to_string(getpid()));
  void SetUp() override { std::filesystem::remove_all(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_F(SavedKeyMap, RebindingsSurviveARestart) {
  engine::KeyMap map;
  std::string error;
  ASSERT_TRUE(map.bind(engine::InputAction::fire, SDLK_f, error));
  ASSERT_TRUE(map.bind(engine::InputAction::swap, SDLK_s, error));
  {
    // The inner scope destroys this store before the next one opens the folder, so the bindings
    // must come from disk.
    engine::StoreSystem store(folder);
    EXPECT_EQ(loadKeyMap(store.settings()), engine::KeyMap()) << "nothing saved yet: the defaults";
    saveKeyMap(store.settings(), map);
  }
  engine::StoreSystem reopened(folder);
  EXPECT_EQ(loadKeyMap(reopened.settings()), map);
}

TEST_F(SavedKeyMap, DamagedBindingsAreLoggedAndLeftForThePlayer) {
  engine::StoreSystem store(folder);
  // "Spcae" names no key, so fire falls back to its default while swap still takes S.
  const std::string damaged = R"({"fire":["Spcae"],"swap":["S"]})";
  store.settings().setString(kKeyBindings, damaged);
  engine::LogCapture log;
  const engine::KeyMap map = loadKeyMap(store.settings());
  EXPECT_EQ(log.count(engine::LogLevel::error), 1u);
  EXPECT_EQ(map.keys(engine::InputAction::swap), std::vector<SDL_Keycode>{SDLK_s}) << "what was usable is kept";
  EXPECT_EQ(map.keys(engine::InputAction::fire), engine::KeyMap().keys(engine::InputAction::fire));
  EXPECT_EQ(store.settings().getString(kKeyBindings), damaged) << "loading never rewrites the saved text";
}

}  // namespace
}  // namespace progress
