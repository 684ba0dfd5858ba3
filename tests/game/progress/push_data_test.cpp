/*
 * Drives the achievement and leaderboard reports of PushData against the account held by
 * ServicesRun, then reads back what that account received. Progress is written through
 * GameDataManager and the level on screen through core::Commondata. Tests that expect results sign
 * in before reporting, and run the game for a moment before checking unlocks, steps, scores or
 * logged answers. The number of calls made can be compared straight after a report, without
 * running frames.
 */
#include "game/progress/push_data.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "game/core/commondata.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/gpgs_ids.h"
#include "tests/game/services/services_run.h"

namespace progress {
namespace {

using services::testing::ServicesRun;

class PushDataTest : public ::testing::Test {
 protected:
  // Sign-in completes over game time, hence the run before the check. A failed ASSERT here returns
  // from this helper only, so the calling test would carry on.
  void signIn() {
    engine::GameServices& account = game.account();
    account.initialize({});
    account.activate();
    account.authenticate({});
    account.acceptSignIn();
    game.run(0.2f);
    ASSERT_TRUE(account.isAuthenticated());
  }
  void runEveryReport() {
    push.PushLevelMessage(1);
    push.PushStarMessage(1);
    push.PushLevelStarMessage();
    push.ShootRainbow();
    push.ShootCleanBall();
    push.ClickExchangeButton();
    push.ShootBubbles();
    push.RewardBubbles();
    push.Leaderboards();
  }

  // Members are built in declaration order, so the game exists before either Instance() is called.
  ServicesRun game;
  PushData& push = *PushData::Instance();
  GameDataManager& data = *GameDataManager::Instance();
};

TEST_F(PushDataTest, SignedOutNothingIsSentOrKept) {
  data.setLevelNumber(40);
  core::Commondata.level_number = 36;
  data.setLevelStar(36, 3);
  runEveryReport();
  push.SaveAllServiceData();
  game.run(0.3f);
  EXPECT_EQ(game.account().callsMade(), 0);
  // Signing in afterwards shows whether the earlier reports were held back: a queued one would now
  // give the level-50 achievement steps.
  signIn();
  game.run(0.3f);
  EXPECT_EQ(game.account().achievementSteps(GPGSIds::achievement_pass_level_50), 0);  // nothing was queued
}

TEST_F(PushDataTest, SignInSendsAllNineReportsAndLogsEachAnswer) {
  data.setLevelNumber(12);
  for (int level = 1; level <= 12; ++level) data.setLevelStar(level, 2);
  for (int i = 0; i < 3; ++i) data.setShootNumber();
  signIn();
  // Capture starts after sign-in so that the first line is the SaveAllServiceData header, and the
  // call count is taken here so that sign-in's own calls are left out.
  engine::LogCapture log;
  const int before = game.account().callsMade();
  push.SaveAllServiceData();
  // 5 level + 6 star increments, 1 + 1 + 2 + 2 + 1 counters, 2 scores; no level has 3 stars.
  EXPECT_EQ(game.account().callsMade() - before, 20);
  game.run(0.3f);
  EXPECT_EQ(log.lines().front(), "------------------------SaveAllServiceData-------------------------");
  const auto count = [&](const std::string& text) {
    int n = 0;
    for (const auto& line : log.lines()) n += line == text ? 1 : 0;
    return n;
  };
  // Level and star increments log the same text, so 5 + 6 = 11; the counters share the Rainbow
  // text, 1 + 1 + 2 + 2 + 1 = 7.
  EXPECT_EQ(count("IncrementAchievement Level == True"), 11);
  EXPECT_EQ(count("IncrementAchievement Rainbow == True"), 7);
  EXPECT_EQ(count("ReportScore Commondata.level_number == True"), 1);
  EXPECT_EQ(count("ReportScore star number == True"), 1);
  EXPECT_TRUE(game.account().achievementUnlocked(GPGSIds::achievement_pass_level_10));
  EXPECT_EQ(game.account().achievementSteps(GPGSIds::achievement_pass_level_30), 12);
  // Twelve levels with 2 stars each make 24.
  EXPECT_EQ(game.account().achievementSteps(GPGSIds::achievement_get_50_stars), 24);
  EXPECT_EQ(game.account().achievementSteps(GPGSIds::achievement_shoot_5000_bubbles), 3);
}

TEST_F(PushDataTest, ReplayScoresThePlayedLevelAndItsStarsUpToIt) {
  data.setLevelNumber(50);
  data.setLevelStar(1, 3);
  data.setLevelStar(2, 1);
  data.setLevelStar(3, 2);
  data.setLevelStar(4, 3);
  signIn();
  core::Commondata.level_number = 3;
  push.Leaderboards();
  game.run(0.3f);
  // The score is the level being played, 3, not the saved level number 50. The stars are 3 + 1 + 2
  // = 6; level 4 lies past the played level, so its 3 are left out.
  EXPECT_EQ(game.account().bestScore(GPGSIds::leaderboard_completed_levels), 3);
  EXPECT_EQ(game.account().bestScore(GPGSIds::leaderboard_total_stars_number), 6);
}

TEST_F(PushDataTest, LevelStarAchievementsUnlockOnlyForTheirLevels) {
  signIn();
  core::Commondata.level_number = 36;
  push.PushLevelStarMessage();
  core::Commondata.level_number = 37;
  // Counted after level 36 has reported, so any further call could come only from level 37.
  const int calls = game.account().callsMade();
  push.PushLevelStarMessage();  // no achievement for level 37
  EXPECT_EQ(game.account().callsMade(), calls);
  game.run(0.3f);
  EXPECT_TRUE(game.account().achievementUnlocked(GPGSIds::achievement_get_3_stars_in_level_36));
  EXPECT_FALSE(game.account().achievementUnlocked(GPGSIds::achievement_get_3_stars_in_level_15));
}

TEST_F(PushDataTest, SignInUnlocksOnlyLevelsAlreadyWonWithThreeStars) {
  data.setLevelNumber(100);
  // Each level's own saved stars decide: 90 has three and unlocks, while 22 does not, even though
  // it is the current level.
  data.setLevelStar(90, 3);
  data.setLevelStar(22, 1);
  core::Commondata.level_number = 22;  // the level on screen has one star
  signIn();
  push.SaveAllServiceData();
  game.run(0.3f);
  EXPECT_TRUE(game.account().achievementUnlocked(GPGSIds::achievement_get_3_stars_in_level_90));
  EXPECT_FALSE(game.account().achievementUnlocked(GPGSIds::achievement_get_3_stars_in_level_22));
}

}  // namespace
}  // namespace progress
