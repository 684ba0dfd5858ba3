/*
 * Drives the HUD behaviours by writing the shared core::Commondata values or calling a behaviour
 * directly, then reads back label text, slider value, sprite name or active state. The fixture
 * gives each test its own engine but resets Commondata before and after it, because that data is
 * global and would carry over into the next test. Behaviours that follow Commondata are checked
 * after engine.frame, since they pick up the new values during a frame. ChangegameSprite is
 * checked straight after the call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/core/commondata.h"
#include "game/effects/destroy_by_time.h"
#include "game/effects/fraction_script.h"
#include "game/effects/model_show.h"
#include "game/effects/model_time.h"
#include "game/effects/num_changed.h"
#include "game/effects/number_change.h"
#include "game/effects/progress_change.h"
#include "game/effects/qiuqiusprite.h"
#include "game/effects/topmodel.h"
#include "tests/game/effects/effects_fakes.h"

namespace effects {
namespace {

class HudTest : public testing::Test {
 protected:
  void SetUp() override { core::resetCommondata(); }
  void TearDown() override { core::resetCommondata(); }
  // The text starts as "unchanged", so a test can tell a label that was left alone from one that
  // was written to, even when what was written is empty.
  engine::Label& label(const char* name) {
    return engine.scenes().active().createObject(name).addBehaviour<engine::Label>("unchanged");
  }
  engine::Engine engine;
};

TEST_F(HudTest, MovesLabelShowsTimeLeftOrShotsLeft) {
  struct Case {
    int type, quantity, elapsed, shots;
    const char* text;
  };
  // Type 1 shows quantity minus elapsed time and stops at zero: 30 - 12 gives "18", while 30 - 35
  // would be -5 and gives "0". Types 2 and 5 show the shots and ignore the clock. Types 0 and 6
  // must not write to the label.
  const Case cases[] = {{1, 30, 12, 9, "18"}, {1, 30, 35, 9, "0"},         {2, 30, 12, 9, "9"},
                        {5, 30, 12, 0, "0"},  {0, 30, 12, 9, "unchanged"}, {6, 30, 12, 9, "unchanged"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Labels from earlier cases stay in the scene with their behaviours, so a new one is made per
    // case and only that one is read.
    engine::Label& text = label("ShootBallNumber");
    text.gameObject().addBehaviour<NumberChange>().textNumber = &text;
    core::Commondata.current_game_type = c.type;
    core::Commondata.current_target_quliity = c.quantity;
    core::Commondata.current_game_time = c.elapsed;
    core::Commondata.current_bull_number = c.shots;
    engine.frame(0.02f);
    EXPECT_EQ(text.text, c.text);
  }
}

TEST_F(HudTest, GoalCounterNeverShowsMoreThanTheGoal) {
  engine::GameObject& controller = engine.scenes().active().createObject("Controller");
  controller.setTag("BallController");
  auto& host = controller.addBehaviour<fakes::FakeController>();
  engine::Label& text = label("targetText");
  auto& counter = text.gameObject().addBehaviour<numChanged>();
  counter.targetText = &text;
  core::Commondata.current_game_type = core::GoalType::TimeLimit;
  engine.frame(0.02f);
  EXPECT_EQ(text.text, "");  // emptied at start-up, left alone in the time-limit type
  core::Commondata.current_game_type = core::GoalType::Rescue;
  core::Commondata.current_target_quliity = 10;
  // The goal stays at 10 while the reached number comes from the fake controller. With 12 reached,
  // the first number is held at the goal, giving "10/10" and not "12/10".
  for (const auto& [reached, shown] : {std::pair{3, "3/10"}, {10, "10/10"}, {12, "10/10"}}) {
    host.target = reached;
    engine.frame(0.02f);
    EXPECT_EQ(text.text, shown);
  }
  // The counter also keeps the type it last saw, which is 3 for Rescue.
  EXPECT_EQ(counter.currentGameType, 3);
}

TEST_F(HudTest, GoalCounterWithoutAControllerSaysSo) {
  // The capture has to exist before the frame that logs the message. The label is still emptied in
  // this case, so its starting text does not stay on screen.
  engine::LogCapture log;
  engine::Label& text = label("targetText");
  text.gameObject().addBehaviour<numChanged>().targetText = &text;
  core::Commondata.current_game_type = core::GoalType::Rescue;
  engine.frame(0.02f);
  EXPECT_TRUE(log.contains("Cannot find 'BubleManager' script"));
  EXPECT_EQ(text.text, "");
}

TEST_F(HudTest, ScoreBarFollowsTheScoreAndStopsFull) {
  engine::GameObject& bar = engine.scenes().active().createObject("pao_slider");
  auto& slider = bar.addBehaviour<engine::Slider>();
  auto& progress = bar.addBehaviour<ProgressChange>();
  struct Case {
    float score, scale, value;
  };
  // A scale of 0 must give an empty bar and not a division by zero, even with a score of 500.
  // Otherwise the value is score over scale: 1375 / 2750 is 0.5, and 9000 / 2750, about 3.27, is
  // held at 1.
  for (const Case c : {Case{0, 0, 0}, Case{500, 0, 0}, Case{1375, 2750, 0.5f}, Case{9000, 2750, 1}}) {
    core::Commondata.current_Fraction = c.score;
    core::Commondata.max_Fraction = c.scale;
    engine.frame(0.02f);
    EXPECT_FLOAT_EQ(progress.current_value, c.value) << c.score << "/" << c.scale;
    EXPECT_FLOAT_EQ(slider.value(), c.value);
  }
}

TEST_F(HudTest, FloatingScoreShowsItsPointsRisesAndGoes) {
  engine::GameObject& object = engine.scenes().active().createObject("FractionText");
  object.transform().setPosition({10, 100});
  auto& mesh = object.addBehaviour<engine::TextMesh>();
  object.addBehaviour<FractionScript>().setNumber(1000);
  // The object removes itself during the test. The Ref turns false when that happens, whereas the
  // plain references to the object and its mesh must not be used afterwards.
  engine::Ref<engine::GameObject> ref = object;
  for (int i = 0; i < 5; ++i) engine.frame(0.02f);  // 0.1 s: not yet
  EXPECT_EQ(mesh.text(), "");
  engine.frame(0.02f);
  EXPECT_EQ(mesh.text(), "1000");
  for (int i = 0; i < 22; ++i) engine.frame(0.02f);  // 0.44 s into the 0.5 s rise
  ASSERT_TRUE(ref);
  EXPECT_GT(object.transform().position().y, 160);
  EXPECT_LT(object.transform().position().y, 180);
  // These bring the rise to 25 frames of 0.02 s, the full 0.5 s, after which the object must be
  // gone.
  for (int i = 0; i < 3; ++i) engine.frame(0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(HudTest, DestroyByTimeWaitsItsDelay) {
  for (const float delay : {2.0f, 0.5f}) {
    SCOPED_TRACE(delay);
    engine::GameObject& object = engine.scenes().active().createObject("effect");
    auto& timer = object.addBehaviour<destroyByTime>();
    EXPECT_EQ(timer.DesTime, 2);
    // The delay is changed after the behaviour is added but before any frame has run, and the
    // timer must use the new value and not its default of 2.
    timer.DesTime = delay;
    engine::Ref<engine::GameObject> ref = object;
    // Adding a half rounds to the nearest count, since the cast alone could drop a frame if the
    // quotient fell just under a whole number. A delay of 2 s gives 40 frames and 0.5 s gives 10.
    // The object must survive one frame fewer than that, then gets two frames to disappear.
    const int frames = static_cast<int>(delay / 0.05f + 0.5f);
    for (int i = 0; i < frames - 1; ++i) engine.frame(0.05f);
    EXPECT_TRUE(ref);
    engine.frame(0.05f);
    engine.frame(0.05f);
    EXPECT_FALSE(ref);
  }
}

TEST_F(HudTest, LevelTypeSwitchesOnItsHudPartOnly) {
  engine::Scene& scene = engine.scenes().active();
  engine::GameObject& timePart = scene.createObject("time_gameobj");
  engine::GameObject& otherPart = scene.createObject("other_gamobj");
  // Both parts start switched off, so an active part later can only have been switched on by
  // ModelShow.
  timePart.setActive(false);
  otherPart.setActive(false);
  auto& show = scene.createObject("ModelShow").addBehaviour<ModelShow>();
  show.time_gameobj = timePart;
  show.other_gamobj = otherPart;
  core::Commondata.current_game_type = core::GoalType::TimeLimit;
  engine.frame(0.02f);
  EXPECT_TRUE(timePart.activeSelf());
  EXPECT_FALSE(otherPart.activeSelf());
  core::Commondata.current_game_type = core::GoalType::Rotating;
  engine.frame(0.02f);
  EXPECT_TRUE(otherPart.activeSelf());
  EXPECT_TRUE(timePart.activeSelf());  // not switched off
  EXPECT_EQ(show.current_model, 4);
}

TEST_F(HudTest, TweenEndsHideOrRemoveTheirObject) {
  engine::Scene& scene = engine.scenes().active();
  engine::GameObject& clock = scene.createObject("time_model");
  clock.addBehaviour<ModelTime>();
  engine::GameObject& top = scene.createObject("top_model");
  top.addBehaviour<Topmodel>();
  engine::Ref<engine::GameObject> topRef = top;
  // The messages are delivered by method name, and sendMessage returns true only if something
  // received them. A renamed handler would therefore fail here. The clock is only hidden, so its
  // reference stays usable below, while the top object is destroyed and is checked through its
  // Ref.
  EXPECT_TRUE(clock.sendMessage("TweenScalcomplete"));
  EXPECT_TRUE(top.sendMessage("complete"));
  engine.frame(0.02f);
  EXPECT_FALSE(clock.activeSelf());
  EXPECT_FALSE(topRef);
}

TEST_F(HudTest, AimDotTakesTheShootersColourOrTheNeutralDot) {
  engine::GameObject& dot = engine.scenes().active().createObject("dot");
  engine::GameObject& middle = engine.scenes().active().createObject("middleSprite", &dot.transform());
  auto& renderer = middle.addBehaviour<engine::SpriteRenderer>();
  auto& colours = dot.addBehaviour<qiuqiusprite>();
  // Seven sprites numbered 00 to 06: the colours Color1 to Color6 use indexes 0 to 5, and index 6
  // is the neutral dot for None and for types outside those six.
  colours.sprite_qiu = fakes::frames("sprite_qiu", 7);
  using T = board::BubbleType;
  struct Case {
    T type;
    const char* sprite;
  };
  for (const Case c :
       {Case{T::Color1, "sprite_qiu/00"}, Case{T::Color6, "sprite_qiu/05"}, Case{T::None, "sprite_qiu/06"},
        Case{static_cast<T>(9), "sprite_qiu/06"}, Case{T::Color13, "sprite_qiu/06"}}) {
    colours.ChangegameSprite(c.type);
    EXPECT_EQ(renderer.sprite().name(), c.sprite) << static_cast<int>(c.type);
  }
  colours.sprite_qiu.resize(3);  // a short list leaves the dot as it was
  // Color5 needs index 4, but the list now ends at index 2. The neutral dot from the last case
  // must stay, with no read past the end.
  colours.ChangegameSprite(T::Color5);
  EXPECT_EQ(renderer.sprite().name(), "sprite_qiu/06");
}

}  // namespace
}  // namespace effects
