/*
 * Wins level 36 through Manipulationdata and looks at what reaches the player's account. The stars
 * stored before the win decide the outcome: an improvement to three sends an achievement and a
 * score, while an equal result makes no call.
 */
#include <gtest/gtest.h>

#include "engine/sdk/sdk_system.h"
#include "game/core/commondata.h"
#include "game/outcome/level_result.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/gpgs_ids.h"
#include "game/progress/push_data.h"
#include "tests/game/services/services_run.h"

namespace outcome {
namespace {

using core::Commondata;
using progress::GPGSIds;

// Level 36 won with a score worth `stars`, by a signed-in player whose best level is 50.
class LevelResultReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.setLevelNumber(50);
    engine::GameServices& account = game.account();
    progress::PushData::Instance();
    account.initialize({});
    account.activate();
    // The sign-in needs both calls in this order: the request first, then the player's consent.
    account.authenticate({});
    account.acceptSignIn();
    Commondata.level_number = 36;
    Commondata.max_Fraction = 3000;
  }
  void win(int stars) {
    Commondata.current_Fraction = 1000.0f * static_cast<float>(stars);
    Manipulationdata();
    // Running on for a moment lets calls made in later frames count too.
    game.run(0.2f);
  }

  services::testing::ServicesRun game;
  progress::GameDataManager& data = *progress::GameDataManager::Instance();
};

TEST_F(LevelResultReportsTest, ABetterThreeStarReplayUnlocksItsLevelAndScores) {
  data.setLevelStar(36, 2);
  win(3);
  EXPECT_TRUE(game.account().achievementUnlocked(GPGSIds::achievement_get_3_stars_in_level_36));
  EXPECT_EQ(game.account().bestScore(GPGSIds::leaderboard_completed_levels), 36);
}

TEST_F(LevelResultReportsTest, AThreeStarResultThatIsNoImprovementSendsNothing) {
  data.setLevelStar(36, 3);
  // The count is taken after SetUp, so calls made while signing in do not matter; only the
  // difference is checked.
  const int calls = game.account().callsMade();
  win(3);
  EXPECT_EQ(game.account().callsMade(), calls);
}

}  // namespace
}  // namespace outcome
