/*
 * Plays the win of a level in real engine frames and records what the sequence asks of its scene.
 * WinSequence schedules its later steps by name on a host behaviour, which calls back into it, so
 * steps only happen while frames run. Two parts are checked: the throw of the bonus bubbles, with
 * its count and pace, and the timeline that ends with the win panel and the game paused.
 */
#include "game/outcome/win_sequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_fields.h"
#include "game/attempt/scroll_state.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/goal_type.h"
#include "game/outcome/end_scene.h"

namespace outcome {
namespace {

using core::Commondata;

constexpr float kFrame = 1.0f / 60;

// Hands out no bubble, no vortex and no anchor, so the sequence has to get through to its end with
// none of them. What the tests look at is counted, the rest is ignored.
class FakeEndScene : public EndScene {
 public:
  engine::Engine* engine = nullptr;
  int bonusBubbles = 0;
  int slotsCleared = 0;
  int buttonsHidden = 0;
  std::vector<std::pair<float, int>> shown;  // (time, shots) as the label changed

  void playSound(const attempt::Clip&) override {}
  void playMusic(const attempt::Clip&) override {}
  void pauseMusic() override {}
  void dropBubble(board::Bubble&) override {}
  void clearSlots() override { ++slotsCleared; }
  void loadShooter() override {}
  board::Bubble* makeBonusBubble(board::BubbleType) override {
    ++bonusBubbles;
    return nullptr;
  }
  engine::GameObject* makeVortex() override { return nullptr; }
  // The time goes in with the number, so that the pace of the throw can be measured afterwards.
  void showShots(int shots) override { shown.emplace_back(engine->time().time(), shots); }
  std::optional<engine::Vec3> anchor(std::string_view) override { return std::nullopt; }
  void effectAt(int, engine::Vec3) override {}
  void hidePlayButtons() override { ++buttonsHidden; }
};

// Answers the timed steps by name, as the level's outcome does.
class Host : public engine::Behaviour {
 public:
  WinSequence* win = nullptr;
  void awake() override {
    // The handlers read the win pointer when they run, not when they are registered, so it may be
    // set after this behaviour is made.
    on("showNext1", [this] { win->showNext1(); });
    on("showNext2", [this] { win->showNext2(); });
    on("showNext3", [this] { win->showNext3(); });
  }
};

class WinSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    scene.engine = &engine;
    engine::GameObject& controller = engine.scenes().active().createObject("Controller");
    level._grid = &controller.addBehaviour<board::BubbleGrid>();
    host = &controller.addBehaviour<Host>();
    // The two need each other: the host must exist to build the sequence, and is then given the
    // sequence to call.
    win = std::make_unique<WinSequence>(level, scroll, fields, clips, scene, *host);
    host->win = win.get();
    // Both panels start hidden, as otherwise their opening could not be seen.
    for (auto* panel : {&fields.planwin, &fields.planbg1}) {
      engine::GameObject& o = engine.scenes().active().createObject("panel");
      o.setActive(false);
      *panel = &o;
    }
  }
  void TearDown() override { core::resetCommondata(); }

  void runFor(float seconds) {
    // Rounding matters here: 0.2 s is 12 frames, and a quotient just below 12 would be cut to 11.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) engine.frame(kFrame);
  }

  engine::Engine engine{engine::Engine::Options{}};
  attempt::LevelState level;
  attempt::ScrollState scroll;
  attempt::PlayFields fields;
  attempt::PlayClips clips;
  FakeEndScene scene;
  Host* host = nullptr;
  // Declared last and so destroyed first, before the state, the scene and the engine it was built
  // on.
  std::unique_ptr<WinSequence> win;
};

// Shots left fly off one more than counted, the label counting down to 0 as they go, never
// longer than 3 s in all.
TEST_F(WinSequenceTest, BonusThrowsOneBubbleMoreThanTheShotsLeft) {
  struct Case {
    int shots;
    float step;
  };
  // Seven shots go at the normal step of 0.07 s and take 0.49 s. Sixty would take 4.2 s that way,
  // so the step shrinks to 3 / 60 = 0.05 s.
  for (const Case c : {Case{7, 0.07f}, Case{60, 0.05f}}) {
    SCOPED_TRACE(c.shots);
    scene.bonusBubbles = 0;
    scene.shown.clear();
    Commondata.current_game_type = core::GoalType::TopRow;
    Commondata.current_bull_number = c.shots;
    win->shooterAllBull();
    // The shot count is zero at once, while the label counts down over the throw, so the label has
    // its own count.
    EXPECT_EQ(Commondata.current_bull_number, 0);
    runFor(5);
    EXPECT_EQ(scene.bonusBubbles, c.shots + 1);
    ASSERT_EQ(scene.shown.size(), static_cast<std::size_t>(c.shots + 1));
    for (std::size_t i = 0; i < scene.shown.size(); ++i)
      EXPECT_EQ(scene.shown[i].second, c.shots - static_cast<int>(i));
    const float span = scene.shown.back().first - scene.shown.front().first;
    EXPECT_NEAR(span, c.step * static_cast<float>(c.shots), 2 * kFrame);
  }
}

TEST_F(WinSequenceTest, TimeLevelBonusCountsTheSecondsLeft) {
  Commondata.current_game_type = core::GoalType::TimeLimit;
  Commondata.current_target_quliity = 30;
  Commondata.current_game_time = 12;
  win->shooterAllBull();
  runFor(3);
  // 30 less 12 leaves 18 seconds, and as with shots one bubble more is thrown. The clock then
  // stands at the limit, with no time left over.
  EXPECT_EQ(scene.bonusBubbles, 19);
  EXPECT_EQ(Commondata.current_game_time, 30);
}

TEST_F(WinSequenceTest, BonusStepKeepsTheThrowWithinThreeSeconds) {
  EXPECT_FLOAT_EQ(WinSequence::bonusStep(0), 0.07f);
  // 42 steps of 0.07 s take 2.94 s and fit. 43 would take 3.01 s, so from there the 3 s are shared
  // out.
  EXPECT_FLOAT_EQ(WinSequence::bonusStep(42), 0.07f);
  EXPECT_FLOAT_EQ(WinSequence::bonusStep(43), 3.0f / 43);
}

// The panel opens 14 s after the win (12 s on the wheel) and the game stops behind it.
TEST_F(WinSequenceTest, WinPanelOpensAtTheEndOfTheTimeline) {
  for (const auto& [type, seconds] :
       {std::pair{core::GoalType::TopRow, 14.0f}, std::pair{core::GoalType::Rotating, 12.0f}}) {
    SCOPED_TRACE(type);
    Commondata.current_game_type = type;
    // The first pass leaves the game paused and the panel open, so both are put back before the
    // second win.
    Commondata.game_is_pause = false;
    fields.planwin->setActive(false);
    win->winCallback();
    EXPECT_TRUE(level.iswinorlose);
    EXPECT_TRUE(Commondata.game_win_or_lose);
    // The checks sit 0.1 s either side of the opening, which holds it to that window.
    runFor(seconds - 0.1f);
    EXPECT_FALSE(fields.planwin->activeSelf());
    EXPECT_GT(scene.buttonsHidden, 0);
    runFor(0.2f);
    EXPECT_TRUE(fields.planwin->activeSelf());
    EXPECT_TRUE(fields.planbg1->activeSelf());
    EXPECT_TRUE(Commondata.UI_win_isvisble);
    EXPECT_TRUE(Commondata.game_is_pause);
  }
}

// A new attempt started during the win (a retry from the pause panel) gets none of its steps.
TEST_F(WinSequenceTest, ResetDropsTheStepsStillToCome) {
  Commondata.current_game_type = core::GoalType::TopRow;
  win->winCallback();
  runFor(1);
  win->reset();
  // With the second before the reset this makes 16 s, past the 14 s at which the panel would have
  // opened.
  runFor(15);
  EXPECT_EQ(scene.slotsCleared, 0);
  EXPECT_EQ(scene.buttonsHidden, 0);
  EXPECT_FALSE(fields.planwin->activeSelf());
}

}  // namespace
}  // namespace outcome
