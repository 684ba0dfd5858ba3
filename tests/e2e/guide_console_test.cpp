// The guided levels through the console: each guide once in a player's life, the finger on
// level 1 and the colour-ball gift on level 5.
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/play/bubble_manager.h"
#include "scenes/register_scenes.h"
#include "tests/e2e/console_fixture.h"

namespace automation {
namespace {

using core::G;

// The goal panel runs 2.4 s, after the board's opening slide.
constexpr const char* kThroughTheGoalPanel = "frames 300";

struct GuideConsole : testing::GameConsoleFixture {
  GuideConsole() : GameConsoleFixture(Guides::unseen) { store().setInt(G.count_heart_number, 5); }
  Json guideAfterStart(int level) {
    ok("play " + std::to_string(level));
    ok(kThroughTheGoalPanel);
    return ok("state")["guide"];
  }
  play::BubbleManager& manager() { return *engine.scenes().find("Controller")->getBehaviour<play::BubbleManager>(); }
};

TEST_F(GuideConsole, LevelOneShowsItsGuideOnceThenTheFingerUntilThePointerFindsTheCannon) {
  EXPECT_EQ(guideAfterStart(1), "Panel_1");
  EXPECT_TRUE(shown("Canvas/PanelBgGuide"));
  EXPECT_EQ(ok("get guide_Panel_1_edit")["value"], 1) << "stored as it shows";
  EXPECT_EQ(ok("state")["aiming"], false);

  ok("click Canvas/Panel_Guide/bgone/yes");
  ok("frames 30");
  Json s = ok("state");
  EXPECT_EQ(s["guide"], nullptr);
  EXPECT_EQ(s["finger"], true);
  EXPECT_TRUE(shown("Canvas/Panel_Finger"));
  EXPECT_FALSE(shown("Canvas/PanelBgGuide"));

  // A release far from the cannon does nothing while the finger waits.
  const int shots = s["shots"];
  ok("touch began 240 200");
  ok("frames 2");
  ok("touch ended 240 200");
  ok("frames 30");
  EXPECT_EQ(ok("state")["shots"], shots);
  EXPECT_TRUE(shown("Canvas/Panel_Finger"));

  // Over the cannon's zone (beside the bubble in the slot, which has a collider of its own),
  // then a shot: the finger goes.
  const engine::Vec3 slot =
      engine::Camera::main()->worldToScreenPoint(manager().GetShooterPosition() + engine::Vec3{80, 0, 0});
  engine::currentInput().injectTouch(engine::TouchPhase::Began, slot.x, slot.y);
  ok("frames 2");
  EXPECT_TRUE(manager().isCanTouch);
  engine::currentInput().injectTouch(engine::TouchPhase::Ended, slot.x, slot.y);
  ok("frames 2");
  ok("shoot 90");
  s = ok("state");
  EXPECT_EQ(s["finger"], false);
  EXPECT_FALSE(shown("Canvas/Panel_Finger"));

  // A later visit of level 1 starts straight into play.
  EXPECT_EQ(guideAfterStart(1), nullptr);
  EXPECT_EQ(ok("state")["finger"], false);
}

TEST_F(GuideConsole, LevelsWithoutAGuideOrWithOneSeenStartPlayAfterTheGoalPanel) {
  EXPECT_EQ(guideAfterStart(7), nullptr);
  EXPECT_EQ(ok("settle")["settled"], "aiming");
  store().setInt("guide_Panel_10_edit", 1);  // a profile that has seen the wheel
  EXPECT_EQ(guideAfterStart(8), nullptr);
  EXPECT_EQ(ok("settle")["settled"], "aiming");
}

TEST_F(GuideConsole, TheLargerGuidesSitOnTheSecondBackdrop) {
  ok("play 59");
  EXPECT_EQ(ok("settle")["settled"], "guide") << "settle stops at a guide waiting for its button";
  EXPECT_EQ(ok("state")["guide"], "Panel_19");
  EXPECT_TRUE(shown("Canvas/Panel_Guide/bgtwo"));
  EXPECT_FALSE(shown("Canvas/Panel_Guide/bgone"));
  ok("click Canvas/Panel_Guide/bgtwo/yes");
  EXPECT_EQ(ok("settle")["settled"], "aiming");
}

// A restart in place is not a new visit of the play scene: no guide, even a new one.
TEST_F(GuideConsole, RetryingInPlaceAfterTheGuideStartsPlay) {
  EXPECT_EQ(guideAfterStart(18), "Panel_11");
  ok("click Canvas/Panel_Guide/bgtwo/yes");
  ASSERT_EQ(ok("settle")["settled"], "aiming");
  store().setInt("guide_Panel_11_edit", 0);
  ok("click Canvas/Panelmain/ButtonPause");
  ok("click Canvas/Panelset/ButtonRetry");
  ok(kThroughTheGoalPanel);
  EXPECT_EQ(ok("state")["guide"], nullptr);
  EXPECT_EQ(ok("settle")["settled"], "aiming");
}

// Level 5: the booster bar, then the colour ball, then three balls fly into the cannon (none
// past nine held), and the shooter becomes a colour ball.
TEST_F(GuideConsole, LevelFiveGivesColourBallsUpToTheCap) {
  for (const auto& [held, after] : {std::pair{2, 5}, std::pair{10, 10}}) {
    SCOPED_TRACE(held);
    store().setInt("guide_Panel_9_edit", 0);
    store().setInt("guide_Panel_5_edit", 0);
    store().setInt(G.bull_clour_num, held);
    EXPECT_EQ(guideAfterStart(5), "Panel_9");
    ok("click Canvas/Panel_Guide/bgone/yes");
    ok("frames 30");
    EXPECT_EQ(ok("state")["guide"], "Panel_5");
    EXPECT_EQ(ok("get guide_Panel_5_edit")["value"], 1);
    ok("click Canvas/Panel_Guide/bgone/yes");
    ok("frames 30");
    EXPECT_EQ(ok("state")["guide"], "gift");
    ok("frames 150");  // 1 s before the flight, 1.2 s of it
    const Json s = ok("state");
    EXPECT_EQ(s["guide"], nullptr);
    EXPECT_EQ(s["shooter"], 12);
    EXPECT_EQ(ok("get " + std::string(G.bull_clour_num))["value"], after);
    EXPECT_EQ(ok("settle")["settled"], "aiming");
  }
}

}  // namespace
}  // namespace automation
