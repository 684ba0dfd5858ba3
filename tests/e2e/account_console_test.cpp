// The map's account buttons and their panels, pressed through the console as a player would.
#include <string>

#include "engine/log/log.h"
#include "engine/sdk/game_services.h"
#include "engine/sdk/sdk_system.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

using core::Commondata;

// Each constant is a full slash-separated object path, so the same string serves a click command
// and a shown() lookup; deeper parts are appended after a conversion to std::string. The sign-in
// card sits under SdkOverlay, a different root from the map's own canvas.
constexpr const char* kSignIn = "CanvasMenu/GoogleBtn";
constexpr const char* kInvite = "CanvasMenu/FbInviteFriends";
constexpr const char* kCentrePanel = "CanvasMenu/GoogleLogin/GameCenterPanel";
constexpr const char* kFriends = "CanvasMenu/GoogleFriendPanel";
constexpr const char* kSocialPanel = "CanvasMenu/FaceBookPanel";
constexpr const char* kSignInCard = "SdkOverlay/SignInCard";

// The base constructor has already reset the game's globals, registered the scenes and marked the
// guides as seen, so loading the map here gives every test a signed-out player with no guide in
// the way.
struct AccountConsole : testing::GameConsoleFixture {
  AccountConsole() {
    ok("scene MainMenuScene");
    ok("frames 2");
  }
  // Reaches the service behind the buttons, so a test can change or count what the console does
  // not show.
  engine::GameServices& account() { return engine::SdkSystem::of(engine).gameServices(); }
  // The click must succeed too: an absent or inactive object, or a button that cannot be pressed,
  // fails the test here before any later check.
  void press(const std::string& path) {
    ok("click " + path);
    ok("frames 10");  // the account answers a little later
  }
  // Expects a signed-out player, because only then does the map button raise the card that the
  // second press needs. A failed ASSERT leaves this helper alone; the calling test goes on.
  void signIn() {
    press(kSignIn);
    press(std::string(kSignInCard) + "/Panel/ButtonSignIn");
    ASSERT_TRUE(account().isAuthenticated());
  }
};

TEST_F(AccountConsole, TheSignInButtonShowsAtStartAndItsPanelsWait) {
  EXPECT_TRUE(shown(kSignIn));
  EXPECT_TRUE(shown(kInvite));
  // shown() is false both for a missing object and for an inactive one, so this check does not
  // tell the two apart.
  for (const char* panel : {kCentrePanel, kFriends, kSocialPanel}) EXPECT_FALSE(shown(panel)) << panel;
  EXPECT_EQ(ok("state")["panels"], Json::array());
}

TEST_F(AccountConsole, SignInFirstThenTheNextPressShowsTheAccountPanel) {
  // The capture has to exist before the presses, since the sign-in messages are looked for in it
  // afterwards.
  engine::LogCapture log;
  press(kSignIn);
  EXPECT_TRUE(shown(kSignInCard)) << "a signed-out press asks to sign in";
  EXPECT_FALSE(shown(kCentrePanel));
  press(std::string(kSignInCard) + "/Panel/ButtonSignIn");
  EXPECT_TRUE(log.contains("Login successful!"));
  EXPECT_TRUE(log.contains("------------------------SaveAllServiceData-------------------------"));
  EXPECT_FALSE(shown(kCentrePanel)) << "the sign-in alone opens nothing";

  // Counted after the sign-in is complete, so an equal count later means that the press which
  // opened the panel made no further call.
  const int calls = account().callsMade();
  press(kSignIn);
  EXPECT_TRUE(shown(kCentrePanel));
  EXPECT_EQ(account().callsMade(), calls) << "signed in: no second sign-in";
  press(std::string(kCentrePanel) + "/Panel/ButtonClose");
  EXPECT_FALSE(shown(kCentrePanel));
}

TEST_F(AccountConsole, AchievementsSignedOutSignInAndTheNextPressOpensThem) {
  signIn();
  press(kSignIn);
  // Signing out through the service leaves the account panel open for a signed-out player. The
  // map's button could not set this up, as it raises the sign-in card when signed out.
  account().signOut();
  press(std::string(kCentrePanel) + "/Panel/ButtonAchievements");
  EXPECT_FALSE(shown("SdkOverlay/AchievementsScreen")) << "the screen waits for the next press";
  EXPECT_TRUE(account().isAuthenticated()) << "the remembered account signs in again at once";
  // The same button now finds a signed-in player: the press before it was used up by the sign-in.
  press(std::string(kCentrePanel) + "/Panel/ButtonAchievements");
  EXPECT_TRUE(shown("SdkOverlay/AchievementsScreen"));
  press("SdkOverlay/AchievementsScreen/Panel/ButtonClose");
  press(std::string(kCentrePanel) + "/Panel/ButtonLeaderboards");
  EXPECT_TRUE(shown("SdkOverlay/LeaderboardScreen"));
}

TEST_F(AccountConsole, InviteOpensTheFriendsOnlyForASignedInPlayerWithNoPanelOpen) {
  press(kInvite);
  EXPECT_FALSE(shown(kFriends)) << "signed out";
  EXPECT_FALSE(Commondata.UI_panel_show);
  EXPECT_FALSE(shown(kSignInCard)) << "inviting asks nobody to sign in";

  signIn();
  press("CanvasMenu/ButtonTask");
  // Fatal, because the refused invite below proves nothing about open panels unless the task panel
  // really holds this flag.
  ASSERT_TRUE(Commondata.UI_panel_show);
  press(kInvite);
  EXPECT_FALSE(shown(kFriends)) << "the task panel is open";
  // The flag has to be released before the next invite, which is otherwise refused just as the
  // last one was.
  press("CanvasMenu/TaskPanel/Box/ButtonClose");

  press(kInvite);
  EXPECT_TRUE(shown(kFriends));
  // The state lists a panel by its object name, the last part of the path, and the exact array
  // also rules out a second open panel.
  EXPECT_EQ(ok("state")["panels"], Json::array({"GoogleFriendPanel"}));
  EXPECT_TRUE(Commondata.UI_panel_show) << "the map holds still under it";
  press(std::string(kFriends) + "/Box/ButtonClose");
  EXPECT_FALSE(shown(kFriends));
  EXPECT_FALSE(Commondata.UI_panel_show);
}

TEST_F(AccountConsole, TheSocialLoginButtonShowsNoReaction) {
  signIn();
  press(kInvite);
  // Find replaces the friends panel with the social one, so UI_panel_show must still be true after
  // the change.
  press(std::string(kFriends) + "/Box/ButtonFind");
  EXPECT_FALSE(shown(kFriends));
  // Fatal, because the next statement dereferences what find() returns for a path inside this
  // panel.
  ASSERT_TRUE(shown(kSocialPanel));
  EXPECT_TRUE(Commondata.UI_panel_show);
  const std::string text =
      engine.scenes().find(std::string(kSocialPanel) + "/Box/Text")->getBehaviour<engine::Label>()->text;
  // Panels, text and call count are all recorded with the panel already open, so any difference
  // after the press comes from the login button. The log capture starts here too and leaves out
  // messages from the setup.
  const Json before = ok("state");
  const int calls = account().callsMade();
  engine::LogCapture log;

  press(std::string(kSocialPanel) + "/Box/ButtonLogin");
  EXPECT_TRUE(shown(kSocialPanel));
  EXPECT_EQ(ok("state")["panels"], before["panels"]);
  EXPECT_EQ(engine.scenes().find(std::string(kSocialPanel) + "/Box/Text")->getBehaviour<engine::Label>()->text, text);
  EXPECT_EQ(account().callsMade(), calls);
  EXPECT_FALSE(shown(kSignInCard));
  EXPECT_EQ(log.count(engine::LogLevel::error), 0u) << "the press is answered, not reported as unanswered";

  press(std::string(kSocialPanel) + "/Box/ButtonClose");
  EXPECT_FALSE(shown(kSocialPanel));
  EXPECT_FALSE(Commondata.UI_panel_show);
}

// The keys reach the account buttons beside the path and press them.
TEST_F(AccountConsole, TheKeysReachTheAccountButtons) {
  // Sends one key and returns the focused path as JSON. Two frames are run because a key reaches
  // the game on the next frame, not during the command.
  const auto focusAfter = [this](const char* key) {
    ok(std::string("key ") + key);
    ok("frames 2");
    return ok("state")["focus"];
  };
  focusAfter("down");  // the ring comes up on the level shown
  Json focus;
  // Focus starts as null, so at least one key is sent. Up and left alternate (i = 0 up, i = 1
  // left, i = 2 up) until the button is reached; the limit of 16 turns an unreachable button into
  // a failed ASSERT instead of an endless loop.
  for (int i = 0; i < 16 && focus != kSignIn; ++i) focus = focusAfter(i % 2 == 0 ? "up" : "left");
  ASSERT_EQ(focus, kSignIn);
  focusAfter("enter");
  // focusAfter ran just two frames, too few to count on for the account's answer.
  ok("frames 10");
  EXPECT_TRUE(shown(kSignInCard));
  press(std::string(kSignInCard) + "/Panel/ButtonSignIn");

  // focus still holds the sign-in path from the first walk, so this loop starts by sending a key
  // and reads the real focus from its answer.
  for (int i = 0; i < 16 && focus != kInvite; ++i) focus = focusAfter("right");
  ASSERT_EQ(focus, kInvite);
  focusAfter("enter");
  EXPECT_TRUE(shown(kFriends));
  // Opening the panel moves the focus into it, so the next key acts on the panel and not on the
  // map beneath.
  EXPECT_EQ(ok("state")["focus"], std::string(kFriends) + "/Box/ButtonFind");
}

}  // namespace
}  // namespace automation
