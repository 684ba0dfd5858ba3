/*
 * Wins level 7 through Manipulationdata and compares the stored progress before and after. The
 * best level decides between a first win and a replay, and the stored stars decide how many coins
 * are paid. The life comes back in either case.
 */
#include "game/outcome/level_result.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/progress/game_data_manager.h"
#include "tests/engine/store/temp_folder.h"

namespace outcome {
namespace {

using core::Commondata;

// Level 7 won with a score worth `stars` against a 3000 target.
class LevelResultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    Commondata.level_number = 7;
    Commondata.max_Fraction = 3000;
    data.setCoinCountNumber(100);
    data.setHeartNumber(3);
  }
  void TearDown() override { core::resetCommondata(); }

  void win(int stars) {
    Commondata.current_Fraction = 1000.0f * static_cast<float>(stars);
    // Cleared before the call, so that a true value afterwards can only come from this win.
    Commondata.dogcan_move = false;
    Manipulationdata();
  }

  engine::testing::TempFolder folder;
  // The folder is declared before the engine and so destroyed after it, which keeps the data
  // directory in place until the engine has shut down.
  engine::Engine engine{engine::Engine::Options{.dataDir = folder.path().string()}};
  progress::GameDataManager& data = *progress::GameDataManager::Instance();
};

// The first win is stored whole at once, so leaving before the map's walk loses nothing.
TEST_F(LevelResultTest, FirstWinStoresStarsCoinsAndTheLevelAtOnce) {
  // A best level of 6 makes level 7 a first win; with 9, as below, it is a replay.
  data.setLevelNumber(6);
  win(2);
  EXPECT_EQ(Commondata.current_game_star, 2);
  EXPECT_EQ(data.getLevelNumber(), 7);
  EXPECT_EQ(data.getLevelStar(7), 2);
  EXPECT_EQ(Commondata.current_level_add_coin, core::G.get_two_star_get_coin);
  EXPECT_EQ(data.getCoinCountNumber(), 100 + core::G.get_two_star_get_coin);
  EXPECT_EQ(data.getHeartNumber(), 4) << "the life the start took comes back";
  EXPECT_TRUE(Commondata.dogcan_move);
}

TEST_F(LevelResultTest, BetterReplayPaysTheDifferenceAndStoresTheStars) {
  data.setLevelNumber(9);
  data.setLevelStar(7, 2);
  win(3);
  EXPECT_EQ(data.getLevelStar(7), 3);
  EXPECT_EQ(Commondata.current_level_add_coin, core::G.get_three_star_get_coin - core::G.get_two_star_get_coin);
  // The literal 20 pins the difference between the three-star and two-star rewards, which the line
  // before only derives.
  EXPECT_EQ(data.getCoinCountNumber(), 100 + 20);
  EXPECT_EQ(data.getLevelNumber(), 9);
  EXPECT_FALSE(Commondata.dogcan_move) << "a replay does not walk the map";
}

TEST_F(LevelResultTest, ReplayWithoutImprovementStoresAndPaysNothing) {
  data.setLevelNumber(9);
  data.setLevelStar(7, 3);
  win(1);
  EXPECT_EQ(Commondata.current_game_star, 1);
  // One star now does not overwrite the three already stored.
  EXPECT_EQ(data.getLevelStar(7), 3);
  EXPECT_EQ(Commondata.current_level_add_coin, 0);
  EXPECT_EQ(data.getCoinCountNumber(), 100);
  EXPECT_EQ(data.getHeartNumber(), 4);
}

}  // namespace
}  // namespace outcome
