/*
 * Drives the sign-in button, the analytics start-up, the social placeholders and the debug helper
 * inside a small test game, and judges them from outside: by overlay lookups, button presses,
 * captured log lines and the number of account calls. The sign-in tests answer the card, or accept
 * through the account, and then run the game for a moment before they check the outcome. Global
 * state such as the pause hook is shared by the whole test program, so what a test replaces there
 * has to be put back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "game/core/commondata.h"
#include "game/services/analytics_manager.h"
#include "game/services/d.h"
#include "game/services/google_login.h"
#include "game/services/social_placeholders.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/game/services/services_run.h"

namespace services {
namespace {

using testing::ServicesRun;

class GoogleLoginTest : public ::testing::Test {
 protected:
  // The panel reference is assigned before the first frames run, so code driven by those frames
  // already finds it.
  GoogleLoginTest() {
    engine::Scene& scene = game.engine.scenes().active();
    panel = scene.createObject("GameCenterPanel").ref();
    panel->setActive(false);
    login = &scene.createObject("GoogleLogin").addBehaviour<GoogleLogin>();
    login->GameCenterPanel = panel;
    game.run(0.1f);
  }

  ServicesRun game;
  engine::Ref<engine::GameObject> panel;
  // Not owned here: the behaviour lives in the scene inside game, which the fixture keeps alive
  // through the test body.
  GoogleLogin* login = nullptr;
};

TEST_F(GoogleLoginTest, AchievementsWhileSignedOutSignInFirstThenOpen) {
  engine::LogCapture log;
  login->ShowAchievements();
  EXPECT_TRUE(game.account().askingToSignIn());
  EXPECT_EQ(game.overlay("AchievementsScreen"), nullptr);  // not opened after the sign-in either
  ASSERT_TRUE(game.press("SignInCard/Panel/ButtonSignIn"));
  game.run(0.3f);
  EXPECT_TRUE(log.contains("Login successful!"));
  EXPECT_TRUE(log.contains("------------------------SaveAllServiceData-------------------------"));
  EXPECT_EQ(game.overlay("AchievementsScreen"), nullptr);

  // Signed in now, so the same call opens the screen at once, without any game time in between.
  login->ShowAchievements();
  ASSERT_NE(game.overlay("AchievementsScreen/Panel/List/Content/Row23"), nullptr);  // all 24 listed
  ASSERT_TRUE(game.press("AchievementsScreen/Panel/ButtonClose"));
  // The close press is given game time before the overlay is looked up again.
  game.run(0.1f);
  EXPECT_EQ(game.overlay("AchievementsScreen"), nullptr);
  login->ShowLeaderBoards();
  EXPECT_NE(game.overlay("LeaderboardScreen/Panel/Row1"), nullptr);
}

TEST_F(GoogleLoginTest, ButtonWhileSignedInShowsThePanelWithoutSigningInAgain) {
  login->Authenticate();
  game.account().acceptSignIn();
  game.run(0.3f);
  // Counted after the sign-in has finished, so the equal counts below prove that neither the
  // button nor the second Authenticate() reached the account.
  const int calls = game.account().callsMade();
  engine::LogCapture log;
  login->buttonClicked();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(game.account().callsMade(), calls);
  login->Authenticate();
  EXPECT_TRUE(log.contains("Ignoring repeated call to Authenticate()."));
  EXPECT_EQ(game.account().callsMade(), calls);
  login->closeGooglePanel();
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(GoogleLoginTest, DeclinedSignInWarnsAndTheNextPressAsksAgain) {
  engine::LogCapture log;
  login->buttonClicked();
  ASSERT_TRUE(game.press("SignInCard/Panel/ButtonClose"));
  game.run(0.3f);
  EXPECT_TRUE(log.contains("Failed to sign in with Glimmerpop Games."));
  EXPECT_FALSE(panel->activeSelf());
  // A refusal must not stick: the button has to bring the sign-in card back, not show the panel or
  // stay silent.
  login->buttonClicked();
  EXPECT_TRUE(game.account().askingToSignIn());
}

TEST_F(GoogleLoginTest, ButtonUnderAModalMapPanelOnlyClicks) {
  // The flag is global and must be set before the press, because buttonClicked() has no argument
  // that tells it of an open panel. The count of 0 below also shows that the fixture's own
  // start-up makes no account call.
  core::Commondata.UI_panel_show = true;
  login->buttonClicked();
  EXPECT_FALSE(game.account().askingToSignIn());
  EXPECT_EQ(game.account().callsMade(), 0);
}

TEST(GoogleLoginAccount, ASecondRunSignsInWithoutAsking) {
  engine::testing::TempFolder folder;
  // Both runs get this folder as their data directory, the only link between them. It is declared
  // first so that it outlives both.
  const engine::Engine::Options options{.dataDir = folder.path().string()};
  {
    // The inner scope destroys the first run before the second opens the same folder. No game time
    // passes after acceptSignIn(), so the acceptance must be stored by the end of the scope.
    ServicesRun first(options);
    first.account().initialize({});
    first.account().activate();
    first.account().authenticate({});
    first.account().acceptSignIn();
  }
  ServicesRun second(options);
  // Starts false, so a callback that never comes fails the test just like one that reports
  // failure.
  bool signedIn = false;
  second.account().initialize({});
  second.account().activate();
  second.account().authenticate([&](bool ok) { signedIn = ok; });
  EXPECT_FALSE(second.account().askingToSignIn());
  second.run(0.2f);
  EXPECT_TRUE(signedIn);
}

TEST(AnalyticsManager, StartsOncePerRunAndNeverLogsAKeyInFull) {
  ServicesRun game;
  game.sdk().config().analyticsAndroidKey = "android-key-0123456789abcdef";
  engine::LogCapture log;
  // Two managers in one run: the start count of 1 below shows that the second one does not start
  // analytics again.
  auto& first = game.engine.scenes().active().createObject("Analytics").addBehaviour<AnalyticsManager>();
  game.engine.scenes().active().createObject("Analytics2").addBehaviour<AnalyticsManager>();
  game.run(0.1f);
  EXPECT_EQ(game.sdk().analytics().startCount(), 1);
  EXPECT_EQ(game.sdk().analytics().logLevel(), engine::Analytics::LogLevel::Verbose);
  EXPECT_FALSE(core::Commondata.FirstLoad);
  EXPECT_EQ(first._androidApiKey, "android-key-0123456789abcdef");
  // Looks for the digits from the middle of the key, so a log line may show a shortened key but
  // not the whole one. The check above proves that the full key really was in use.
  for (const auto& line : log.lines()) EXPECT_EQ(line.find("0123456789"), std::string::npos) << line;
}

TEST(SocialPlaceholders, PressesChangeNothing) {
  ServicesRun game;
  auto& button = game.engine.scenes().active().createObject("Facebook").addBehaviour<FaceBookButton>();
  game.engine.scenes().active().createObject("Friends").addBehaviour<GoogleFriendsList>();
  engine::LogCapture log;
  EXPECT_TRUE(button.gameObject().sendMessage("ClickFaceBook"));  // answered, not reported missing
  game.run(0.1f);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(game.account().callsMade(), 0);
}

class DTest : public ::testing::Test {
 protected:
  // Replaces the global pause hook with a counter. The lambda holds this fixture's address, so
  // TearDown must restore the old hook before the fixture is gone.
  void SetUp() override {
    saved = D::debugPause;
    D::debugPause = [this] { ++pauses; };
  }
  void TearDown() override { D::debugPause = saved; }
  std::function<void()> saved;
  int pauses = 0;
};

TEST_F(DTest, AssertLogsItsTextAndPausesOnlyWhenAsked) {
  engine::LogCapture log;
  D::Assert(true);
  EXPECT_TRUE(log.lines().empty());
  // Without a text the failure pauses by default; with a text it pauses only when the third
  // argument is true. The counter therefore goes 1, 1, 2 over the three failures.
  D::Assert(false);
  EXPECT_EQ(log.lines(engine::LogLevel::error), std::vector<std::string>{"assert failed! "});
  EXPECT_EQ(pauses, 1);
  D::Assert(false, "queue empty");
  EXPECT_TRUE(log.contains("assert failed! queue empty"));
  EXPECT_EQ(pauses, 1);
  D::Assert(false, "board", true);
  EXPECT_EQ(pauses, 2);
}

TEST_F(DTest, WarnAndErrorFormatTextsButLogOtherObjectsUnchanged) {
  engine::LogCapture log;
  D::log("never {0}", {"shown"});
  // Placeholders are filled by index, not by order: {1} gives 3 and {0} gives 5. {2} has no
  // argument and stays in the text as written.
  D::warn("{1} of {0} {2}", {"5", "3"});
  D::error("{0}{0}", {"ab"});
  D::warn(42.5);
  EXPECT_EQ(log.lines(engine::LogLevel::warning), (std::vector<std::string>{"3 of 5 {2}", "42.5"}));
  EXPECT_EQ(log.lines(engine::LogLevel::error), std::vector<std::string>{"abab"});
}

}  // namespace
}  // namespace services
