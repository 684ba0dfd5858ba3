/*
 * Drives the controller from the level build through the opening scroll to parked or discarded
 * shots. A typical test serves level text, runs one frame so that the build happens, closes the
 * goal panel and waits until aiming opens. A release then starts a throw, and the ball leaves some
 * frames later, so the tests wait for the launch before they look at the flight. Other tests cover
 * releases that come too early, rejected level files and the hand-over to the guide panel.
 */
#include "game/play/bubble_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/progress/game_data_manager.h"
#include "game/rules/board_scroll.h"
#include "tests/game/play/controller_fixture.h"

namespace play {
namespace {

using board::BubbleType;
using core::Commondata;
using testing_support::ControllerFixture;
using testing_support::rows;

// Row 0 alternating 2 and 3 with a gap in the middle column: no shot into it can make a group.
const std::string kGapRow = "2 3 2 3 2 - 3 2 3 2 3";
// The first line is the shot count, the "20" that the build writes to the shot label.
const std::string kCounted = "20\ntype 2\nquantity 5";

class Controller : public ControllerFixture {
 protected:
  // Built, goal panel closed, first shooter loaded and the opening scroll over.
  void ready(int level, const LevelText& text) {
    build(level, text);
    // The controller's start, which builds the level, runs in this frame, so the goal panel is
    // closed after it.
    frames(1);
    closeGoalPanel();
    ASSERT_TRUE(settle()) << "aiming never opened";
  }
  // Frames until a launched shot is in the air.
  bool launched(float seconds = 2) {
    for (float t = 0; t < seconds; t += kDt) {
      if (manager->state()._fired) return true;
      frames(1);
    }
    return false;
  }
};

TEST_F(Controller, TheLevelBuildFillsTheBoardBelowThePlayFieldAndASecondBuildLeavesNothingOfTheFirst) {
  ready(7, {rows({"1 2 3 4 5 6 1 2 3 4 5", "1 2 3 4 5 6 1 2 3 4 -"}), kCounted});
  // 11 bubbles in row 0 plus 10 in row 1, whose last token is a gap.
  EXPECT_EQ(grid().Count(), 21);
  EXPECT_FLOAT_EQ(Commondata.max_Fraction, 21 * core::G.bull_fraction);
  ASSERT_TRUE(manager->state()._shooter);
  ASSERT_TRUE(manager->state()._next);
  EXPECT_EQ(ballObjects(), 23) << "board plus the two slot bubbles";

  // Two builds with no frame between them: the opening board and the one from the first call must
  // both be gone after the next frame, leaving 21 balls and not 42 or 63.
  manager->LoadNextLevel();
  manager->LoadNextLevel();
  frames(1);
  EXPECT_EQ(ballObjects(), 21) << "one board, no slot bubble until the opening loads one";
  EXPECT_FALSE(manager->state()._shooter);
  EXPECT_NEAR(manager->ball_parent->transform().position().y, -1175.08f, 0.01f) << "starts below the field";
  EXPECT_TRUE(manager->isGuide) << "touch is off until the goal panel closes";
  EXPECT_EQ(manager->ShootBallNumber->text, "20");
}

TEST_F(Controller, ReleasesDuringTheOpeningScrollDoNothing) {
  build(7, {rows({kGapRow}), kCounted});
  frames(1);
  closeGoalPanel();
  frames(150);  // 2.5 s: the shooter is loaded, the board still slides up
  ASSERT_TRUE(manager->state()._shooter);
  ASSERT_FALSE(manager->scrollState().ball_is_move);
  const int shots = Commondata.current_bull_number;
  release(90);
  frames(60);
  // An accepted release sets _firedJudge at once and _fired when the ball leaves. With both false
  // and the count unchanged a second later, the release was dropped and not kept for when the
  // board comes to rest.
  EXPECT_FALSE(manager->state()._fired);
  EXPECT_FALSE(manager->state()._firedJudge);
  EXPECT_EQ(Commondata.current_bull_number, shots);

  ASSERT_TRUE(settle());
  release(90);
  EXPECT_TRUE(launched()) << "once the board is at rest a release fires";
}

TEST_F(Controller, AReleaseWhileTheCharactersOpeningStillRunsIsNotTakenAndDoesNotBlockAiming) {
  build(7, {rows({kGapRow}), kCounted});
  animation->shoot_begin.resize(400);  // an opening that outlasts the scroll
  frames(1);
  closeGoalPanel();
  // 6 seconds are enough for the scroll but not for the 400-frame opening, so the board is at rest
  // while the character is still busy.
  frames(360);
  ASSERT_TRUE(manager->state()._shooter);
  ASSERT_TRUE(manager->scrollState().ball_is_move);
  ASSERT_TRUE(animation->_begin);
  EXPECT_FALSE(manager->aimingOpen());
  release(90);
  frames(60);
  EXPECT_FALSE(manager->state()._fired);
  EXPECT_FALSE(manager->state()._firedJudge) << "a release the character cannot throw must not lock input";
}

TEST_F(Controller, TheAimAtReleaseChoosesTheThrow) {
  ready(7, {rows({kGapRow}), kCounted});
  struct Case {
    float angle;
    bool effects::Sprite_Animation::*flag;
  };
  // The limits belong to the side throws: 75 is still right and 105 already left, with the middle
  // throw strictly between them.
  for (const Case c :
       {Case{15, &effects::Sprite_Animation::_right}, Case{75, &effects::Sprite_Animation::_right},
        Case{75.01f, &effects::Sprite_Animation::_middle}, Case{104.99f, &effects::Sprite_Animation::_middle},
        Case{105, &effects::Sprite_Animation::_left}, Case{165, &effects::Sprite_Animation::_left}}) {
    SCOPED_TRACE(c.angle);
    ASSERT_TRUE(settle());
    animation->Shoot_idle_1();
    // The angle is set directly and the handler called by hand, because a finger position passes
    // through float trigonometry and the camera and cannot be relied on to give exactly 75 or 105.
    manager->state()._shootingAngle = c.angle;
    manager->HandleTouchEnded({});
    EXPECT_TRUE(animation->*c.flag);
    EXPECT_TRUE(manager->state()._firedJudge);
    ASSERT_TRUE(settle());
  }
}

TEST_F(Controller, AShotIntoTheEmptyColumnParksInRowZeroWhereTheTraceEnded) {
  ready(7, {rows({kGapRow}), kCounted});
  touch(engine::TouchPhase::Began, fingerAt(90));
  const engine::Vec3 traced{manager->state().current_x, manager->state().current_y, 0};
  // Column 5 is the middle one, straight above the slot at x = 0, so an aim of 90 degrees leads
  // into the gap.
  EXPECT_EQ(board::Misc::PositionToIndex(manager->boundRect(), traced), (board::Index{0, 5}));
  touch(engine::TouchPhase::Ended, fingerAt(90));
  ASSERT_TRUE(launched());
  ASSERT_TRUE(settle());
  ASSERT_NE(grid().Get(0, 5), nullptr);
  const engine::Vec3 parked = grid().Get(0, 5)->transform().position();
  EXPECT_NEAR(parked.x, cell(0, 5).x, 0.01f);
  EXPECT_NEAR(parked.y, cell(0, 5).y, 0.01f);
}

TEST_F(Controller, AFifteenDegreeShotReboundsWithItsSoundStaysInsideTheWallsAndParksWhereTheTraceEnded) {
  ready(7, {rows({kGapRow}), kCounted});
  // Each rebound leaves a sound holder that outlives the shot.
  manager->clips.reboundClip = std::make_shared<engine::AudioClip>("rebound", static_cast<Mix_Chunk*>(nullptr), 60.0f);
  // A finger at 10 degrees aims at 15.
  touch(engine::TouchPhase::Began, fingerAt(10));
  ASSERT_FLOAT_EQ(manager->state()._shootingAngle, 15);
  const engine::Vec3 traced{manager->state().current_x, manager->state().current_y, 0};
  // The pointer is kept because the shooter slot moves on to the next bubble after parking, and
  // the last check needs this very one.
  board::Bubble* shot = manager->state()._shooter.get();
  touch(engine::TouchPhase::Ended, fingerAt(10));
  ASSERT_TRUE(launched());
  const board::LBRect& field = manager->boundRect();
  const float r = core::G.radius;
  std::vector<float> xs;  // the shot's x after each fixed step
  while (manager->state()._fired) {
    const float x = manager->state()._shooter->transform().position().x;
    // A frame without a fixed step leaves x unchanged; recording it again would count one wall
    // touch twice and break the comparison with the number of sounds.
    if (xs.empty() || xs.back() != x) xs.push_back(x);
    frames(1);
  }
  int touches = 0;
  for (float x : xs) {
    EXPECT_GE(x, field.left() + r - 0.01f);
    EXPECT_LE(x, field.right() - r + 0.01f);
    if (std::fabs(x - (field.right() - r)) < 0.01f || std::fabs(x - (field.left() + r)) < 0.01f) ++touches;
  }
  EXPECT_GE(touches, 1) << "it reached a wall";
  int sounds = 0;
  for (const engine::Scene* sc : {&engine.scenes().active(), &engine.scenes().persistent()})
    for (const auto& o : sc->objects()) sounds += o->name() == "Audio: rebound" ? 1 : 0;
  EXPECT_EQ(sounds, touches) << "one rebound sound per wall touch";
  EXPECT_EQ(grid().Get(board::Misc::PositionToIndex(field, traced)), shot)
      << "the shot parks in the cell the trace ended in";
}

TEST_F(Controller, ACountedLevelWithThreeShotsFiresExactlyThree) {
  ready(7, {rows({"31 31 31 31 31 31 31 31 31 31 31"}), "3\ntype 2\nquantity 5"});
  int fired = 0;
  // Six attempts for three shots leave room for a fourth to fire and be counted. With both slots
  // empty aiming stays closed, which ends the loop early.
  for (int attempt = 0; attempt < 6 && manager->aimingOpen(); ++attempt) {
    release(90);
    if (launched()) ++fired;
    settle(3);
  }
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(manager->state()._shooter);
  EXPECT_FALSE(manager->state()._next);
  EXPECT_EQ(Commondata.current_bull_number, 0);
}

TEST_F(Controller, OrdinaryShotsCostOneAtLaunchBoostersAndRewardShotsNothing) {
  ready(7, {rows({kGapRow, "2 3 2 3 - - 2 3 2 3 -"}), kCounted});
  for (const auto& [kind, cost] :
       {std::pair{BubbleType::Color2, 1}, std::pair{BubbleType::Color11, 0}, std::pair{BubbleType::Color12, 0},
        std::pair{BubbleType::Color13, 0}, std::pair{BubbleType::Color14, 0}}) {
    SCOPED_TRACE(board::toInt(kind));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(manager->giveShooter(kind));
    // Read after the shooter is replaced, so that the difference below shows the cost of the
    // launch alone.
    const int before = Commondata.current_bull_number;
    release(90);
    ASSERT_TRUE(launched());
    EXPECT_EQ(Commondata.current_bull_number, before - cost);
    settle(3);
  }
}

TEST_F(Controller, LevelOnesFirstShooterIsColour5AndTheGuideFlagIsStored) {
  ready(1, {rows({"1 2 3 4 5 6 1 2 3 4 5"}), "10\ntype 2\nquantity 3"});
  EXPECT_EQ(manager->state()._shooter->type(), BubbleType::Color5);
  // The fallback is 0, so reading 1 proves that the flag was written.
  EXPECT_EQ(engine::store::settings().getInt(core::G.guide_shooter, 0), 1);
}

TEST_F(Controller, ATakenParkingCellMovesTheShotToAFreeNeighbourOrDiscardsIt) {
  // Row 0 full, (1, 4) and (1, 5) free below (0, 5); the shot stops inside (0, 5), below its
  // centre, as a back-off that ends where it began leaves it.
  ready(7, {rows({"2 3 2 3 2 3 2 3 2 3 2", "3 2 3 2 - - 2 3 2 3 -"}), kCounted});
  const engine::Vec3 inside = cell(0, 5) + engine::Vec3{0, -20, 0};
  // 11 + 8 = 19 bubbles: the first shot parks and makes 20, and the discarded second one must
  // leave it at 20.
  const int count = grid().Count();
  ASSERT_TRUE(manager->giveShooter(BubbleType::Color6));  // matches nothing, so nothing bursts
  board::Bubble* shooter = manager->state()._shooter.get();
  manager->ParkBubble(inside);
  EXPECT_TRUE(grid().Get(1, 4) == shooter || grid().Get(1, 5) == shooter);
  EXPECT_EQ(grid().Count(), count + 1);
  EXPECT_NE(manager->state()._shooter.get(), shooter) << "the next shooter is loaded";
  ASSERT_TRUE(settle());

  // The other free cell lies behind the bubble just parked: the shot goes like one that
  // slipped past the board.
  ASSERT_TRUE(manager->giveShooter(BubbleType::Color6));
  // A Ref turns false once its object is destroyed, so it can still be tested after the frame,
  // when a raw pointer would no longer be valid.
  const engine::Ref<board::Bubble> gone = manager->state()._shooter;
  manager->ParkBubble(inside);
  frames(1);
  EXPECT_FALSE(gone);
  EXPECT_EQ(grid().Count(), count + 1);
  EXPECT_TRUE(settle()) << "and the next shooter comes";
}

TEST_F(Controller, ARejectedLevelFileBuildsNothingCostsNoLifeAndOffersTheWayBack) {
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  const int lives = data->getHeartNumber();
  // The x is no valid token, and it rejects the whole level: the readable 1, 2 and 3 are not
  // placed either.
  build(7, {rows({"1 2 x 3"}), kCounted});
  frames(1);
  EXPECT_TRUE(manager->loadFailed());
  EXPECT_EQ(grid().Count(), 0);
  EXPECT_EQ(ballObjects(), 0);
  EXPECT_EQ(data->getHeartNumber(), lives);
  ASSERT_TRUE(errorPanel->activeSelf());
  EXPECT_NE(errorText->text.find("Level 7 could not be loaded"), std::string::npos) << errorText->text;
  frames(600);
  EXPECT_FALSE(manager->state()._shooter) << "no shooter comes for a level that was never built";

  backButton->click();
  EXPECT_TRUE(engine.quitRequested()) << "no map scene here: the game ends";
}

TEST_F(Controller, TheWayBackFromARejectedLevelLeadsToTheMap) {
  // Registering the scene is what changes the outcome: the same button now leads to the map
  // instead of asking the engine to quit.
  engine.scenes().registerScene("MainMenuScene", [](engine::Scene&) {});
  build(7, {rows({"1 y 3"}), kCounted});
  frames(1);
  ASSERT_TRUE(manager->loadFailed());
  backButton->click();
  frames(1);
  EXPECT_EQ(engine.scenes().active().name(), "MainMenuScene");
  EXPECT_FALSE(engine.quitRequested());
}

TEST_F(Controller, ClosingTheGoalPanelStartsPlayOrOnceOpensTheGuide) {
  build(7, {rows({kGapRow}), kCounted}, /*guidePanel=*/true);
  frames(1);
  closeGoalPanel();
  EXPECT_FALSE(goalPanel->activeSelf());
  EXPECT_TRUE(guide->activeSelf()) << "the first close hands over to the guide";
  EXPECT_TRUE(manager->isGuide);

  guide->setActive(false);
  // The guide has already been shown in this visit, and the rebuild does not reset that. The goal
  // panel comes back, but closing it now goes straight to play.
  manager->LoadNextLevel();  // a retry in the same visit
  EXPECT_TRUE(goalPanel->activeSelf());
  closeGoalPanel();
  EXPECT_FALSE(guide->activeSelf());
  EXPECT_FALSE(manager->isGuide) << "play starts";
}

}  // namespace
}  // namespace play
