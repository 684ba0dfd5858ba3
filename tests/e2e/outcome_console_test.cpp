// How a level ends, seen through the console: the win with its bonus and stored result, the
// offer when the shots run out.
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

const std::string kData = GLIMMERPOP_TEST_DATA "/e2e/";

struct OutcomeConsole : testing::GameConsoleFixture {
  // Level 50 from the pair of 3s in row 0, with the given shot file; aiming open.
  void startPair(const std::string& shots) {
    ok("levelfile 50 " + kData + "pair_top_board.txt " + kData + shots);
    ok("play 50");
    ASSERT_EQ(ok("settle")["settled"], "aiming");
  }
};

// Clearing the board wins at once; the win panel opens after the timeline, with the result
// already stored and the life back.
TEST_F(OutcomeConsole, ClearedBoardWinsAndStoresTheResultWhenThePanelOpens) {
  startPair("pair_top_shots.txt");
  const int lives = ok("state")["lives"];
  ok("give 3");
  const Json shot = ok("shoot " + std::to_string(angleAt(0, 2)));
  EXPECT_EQ(shot["settled"], "outcome");
  EXPECT_EQ(shot["outcome"], "won");
  EXPECT_EQ(ok("settle 1")["settled"], "outcome") << "settle stops at once on a decided level";
  EXPECT_FALSE(shown("Canvas/Panelwin"));

  ok("frames 600");  // 10 s: the banner is up, the bonus gone
  const Json during = ok("state");
  EXPECT_EQ(during["shots"], 0);
  EXPECT_EQ(during["passed"], 0) << "nothing is stored before the panel";
  ok("frames 300");
  EXPECT_TRUE(shown("Canvas/Panelwin"));
  const Json after = ok("state");
  EXPECT_EQ(after["outcome"], "won");
  EXPECT_EQ(after["paused"], true);
  EXPECT_EQ(after["passed"], 50);
  EXPECT_EQ(after["stored_stars"], after["stars"]);
  EXPECT_EQ(after["lives"], lives + 1);

  // Leaving from the panel keeps the win: nothing waits for a later step to be stored.
  ok("scene MainPlayScene");
  EXPECT_EQ(ok("get Zodaza_level_name")["value"], 50);
  EXPECT_EQ(ok("state")["coins"], after["coins"]);
}

// The last shot missing leaves the goal unmet: the offer of five more shots comes, and the
// game waits behind it.
TEST_F(OutcomeConsole, LastShotWithoutTheGoalOpensTheOffer) {
  startPair("pair_top_one_shot.txt");
  ok("give 5");
  const Json shot = ok("shoot 60");
  EXPECT_EQ(shot["settled"], "outcome");
  EXPECT_EQ(shot["outcome"], "offer");
  EXPECT_TRUE(shown("Canvas/Panel_buy_bubble"));
  EXPECT_TRUE(shown("Canvas/Panel_buy_bubble/loseText2"));
  const Json state = ok("state");
  EXPECT_EQ(state["paused"], true);
  const engine::GameObject* edit = engine.scenes().find("Canvas/Panel_buy_bubble/loseText2/TextEdit");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->getBehaviour<engine::Label>()->text, std::to_string(11 - state["goal"]["current"].get<int>()))
      << "the offer tells how many top cells are still taken";
}

// The clock of a time level waits for the first shot; when it runs out, the offer of more time
// tells how many rows are still on the board.
TEST_F(OutcomeConsole, TimeLevelClockStartsAtTheFirstShotAndOffersMoreTime) {
  startPair("pair_top_three_seconds.txt");
  ok("frames 300");
  EXPECT_EQ(ok("state")["goal"]["current"], 0) << "no shot, no clock";
  ok("give 5");
  ok("shoot 60");
  ok("frames 240");
  EXPECT_EQ(ok("state")["outcome"], "offer");
  EXPECT_TRUE(shown("Canvas/Panel_buy_time"));
  const engine::GameObject* edit = engine.scenes().find("Canvas/Panel_buy_time/loseText1/TextEdit");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->getBehaviour<engine::Label>()->text, "1") << "one row left";
  EXPECT_EQ(ok("state")["goal"]["current"], 0) << "the offer sets the clock back";
}

// The wheel is won once the core is all that is left, whatever the goal counter says, and its
// win panel comes two seconds sooner.
TEST_F(OutcomeConsole, WheelWinsWithTheCoreLeftAndOpensThePanelAtTwelveSeconds) {
  ok("levelfile 60 " + kData + "wheel_pair_board.txt " + kData + "wheel_pair_shots.txt");
  ok("play 60");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  ok("give 3");
  EXPECT_EQ(ok("shoot " + std::to_string(angleAt(5, 3)))["outcome"], "won");
  ok("frames 714");  // 11.9 s
  EXPECT_FALSE(shown("Canvas/Panelwin"));
  ok("frames 12");
  EXPECT_TRUE(shown("Canvas/Panelwin"));
}

}  // namespace
}  // namespace automation
