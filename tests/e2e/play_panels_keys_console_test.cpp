// The play screen's panels driven by keys or by a pad alone: the focus ring picks their
// buttons, and a press that chooses never also fires.
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

struct Hands {
  const char* name;
  const char* pause;
  const char* choose;
  const char* left;
  friend void PrintTo(const Hands& hands, std::ostream* out) { *out << hands.name; }
};
const Hands kHands[] = {{"keys", "key p", "key enter", "key left"}, {"pad", "pad start", "pad a", "pad left"}};

struct PlayPanelsKeys : testing::GameConsoleFixture {
  Json state() { return ok("state"); }
  void press(const char* command) {
    ok(command);
    ok("frames 2");
  }
  // The pair of 3s in row 0 with these shots, as an odd level (no full-screen ad before the win
  // panel's buttons); aiming open.
  void startPair(const std::string& shots) {
    ok("levelfile 51 " + kData + "pair_top_board.txt " + kData + shots);
    ok("play 51");
    ASSERT_EQ(ok("settle")["settled"], "aiming");
  }
  bool waitFor(const std::string& path) {
    for (int i = 0; i < 20; ++i, ok("frames 30"))
      if (const engine::GameObject* o = engine.scenes().find(path); o != nullptr && o->activeInHierarchy()) return true;
    return false;
  }
};

struct PlayPanelsByHand : PlayPanelsKeys, ::testing::WithParamInterface<Hands> {};

TEST_P(PlayPanelsByHand, ContinueFromThePausePanelFiresNothingAndTheNextPressShoots) {
  const Hands& hands = GetParam();
  startPair("pair_top_shots.txt");
  const Json before = state();
  press(hands.pause);
  ASSERT_EQ(state()["panels"], Json::array({"PanelBG", "Panelset"}));
  EXPECT_EQ(state()["focus"], nullptr) << "the pause key is not a menu press: the ring waits";

  press(hands.choose);
  EXPECT_EQ(state()["focus"], "Canvas/Panelset/ButtonContinue");
  const float aim = render->input().keyboardAimAngle();
  press(hands.left);
  EXPECT_NE(state()["focus"], "Canvas/Panelset/ButtonContinue") << "the arrow moves the ring";
  EXPECT_EQ(render->input().keyboardAimAngle(), aim) << "and does not turn the cannon behind the panel";
  press("key right");
  ASSERT_EQ(state()["focus"], "Canvas/Panelset/ButtonContinue");

  press(hands.choose);
  ok("frames 60");
  Json resumed = state();
  EXPECT_EQ(resumed["panels"], Json::array());
  EXPECT_EQ(resumed["paused"], false);
  EXPECT_EQ(resumed["shots"], before["shots"]) << "choosing Continue fired a shot";
  EXPECT_EQ(ok("settle")["settled"], "aiming");

  // Without a panel the same press is a shot again, and presses no hidden button.
  press(hands.choose);
  ok("settle");
  Json shot = state();
  EXPECT_EQ(shot["shots"], before["shots"].get<int>() - 1);
  EXPECT_EQ(shot["panels"], Json::array());
  EXPECT_EQ(shot["focus"], nullptr);
}

TEST_P(PlayPanelsByHand, NextOnTheWinPanelLeadsToTheMap) {
  const Hands& hands = GetParam();
  startPair("pair_top_shots.txt");
  ok("give 3");
  ASSERT_EQ(ok("shoot " + std::to_string(angleAt(0, 2)))["outcome"], "won");
  ok("frames 900");
  ASSERT_EQ(state()["panels"], Json::array({"PanelBG1", "Panelwin"}));
  ASSERT_TRUE(waitFor("Canvas/Panelwin/BottomButton")) << "the buttons come after the stars";
  press(hands.choose);
  EXPECT_EQ(state()["focus"], "Canvas/Panelwin/BottomButton/ButtonNext");
  press(hands.choose);
  ok("frames 30");
  EXPECT_EQ(state()["scene"], "MainMenuScene");
}

INSTANTIATE_TEST_SUITE_P(Hands, PlayPanelsByHand, ::testing::ValuesIn(kHands),
                         [](const ::testing::TestParamInfo<Hands>& param) { return std::string(param.param.name); });

// Out of shots: no thanks on the offer, then Retry on the loss, all by keys; the level starts
// again with its shots back and no shot fired on the way.
TEST_F(PlayPanelsKeys, RetryAfterALossByKeysStartsTheLevelAgain) {
  startPair("pair_top_one_shot.txt");
  const int shots = state()["shots"];
  ok("give 5");
  ASSERT_EQ(ok("shoot 60")["outcome"], "offer");
  ASSERT_EQ(state()["panels"], Json::array({"PanelBG", "Panel_buy_bubble"}));
  press("key enter");
  EXPECT_EQ(state()["focus"], "Canvas/Panel_buy_bubble/ButtonBuy");
  for (int i = 0; i < 4 && state()["focus"] != "Canvas/Panel_buy_bubble/ButtonNoThanks"; ++i) press("key down");
  ASSERT_EQ(state()["focus"], "Canvas/Panel_buy_bubble/ButtonNoThanks");
  press("key enter");
  ok("frames 120");
  ASSERT_EQ(state()["panels"], Json::array({"PanelBG", "Panellose"}));
  EXPECT_EQ(state()["focus"], "Canvas/Panellose/ButtonRetry") << "the ring stays up from panel to panel";

  press("key enter");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  const Json again = state();
  EXPECT_EQ(again["panels"], Json::array());
  EXPECT_EQ(again["shots"], shots);
}

// Back on a panel with a way out presses it; held on, it does not also ask to leave.
TEST_F(PlayPanelsKeys, BackClosesTheOfferAndHeldOpensNoQuitQuestion) {
  startPair("pair_top_one_shot.txt");
  ok("give 5");
  ASSERT_EQ(ok("shoot 60")["outcome"], "offer");
  render->input().injectKey(SDLK_ESCAPE, true);
  ok("frames 10");
  EXPECT_EQ(state()["panels"], Json::array({"PanelBG", "Panellose"})) << "back said no thanks";
  render->input().injectKey(SDLK_ESCAPE, false);
  ok("frames 2");
  EXPECT_EQ(state()["panels"], Json::array({"PanelBG", "Panellose"}));
}

}  // namespace
}  // namespace automation
