/*
 * Opens the win panel with a given number of stars and follows it frame by frame: earned stars pop
 * up with a bell each, then the bottom buttons appear. A test starts it by setting the star count
 * and raising UI_win_isvisble, which the effect lowers again as it begins. Bells are recorded with
 * their time, so both order and spacing can be compared with the expected schedule.
 */
#include "game/outcome/win_star_effect.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/animation.h"
#include "engine/render/animation_clip.h"
#include "game/core/commondata.h"
#include "game/core/sound_player.h"
#include "tests/game/effects/effects_fakes.h"

namespace outcome {
namespace {

using core::Commondata;

constexpr float kFrame = 1.0f / 60;

// Which bell rang when, counted from the panel's opening.
class TimedSound : public engine::Behaviour, public core::SoundPlayer {
 public:
  std::vector<std::pair<float, std::string>> played;
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) override {
    // A missing clip is noted as an empty name, so a bell without its clip fails the comparison
    // and does not crash.
    played.emplace_back(engine().time().time(), clip ? clip->name() : "");
  }
};

class WinStarEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    engine::Scene& scene = engine.scenes().active();
    // No line passes the sound player to the effect, so it has to be in the scene for the effect
    // to find.
    sound = &scene.createObject("(singleton) AudioManager").addBehaviour<TimedSound>();
    engine::GameObject& panel = scene.createObject("Panelwin");
    effect = &panel.addBehaviour<winStarEffect>();
    engine::Ref<engine::GameObject>* stars[] = {&effect->winStarLeft, &effect->winStarMiddle, &effect->winStarRight};
    for (auto* star : stars) {
      engine::GameObject& s = scene.createObject("star", &panel.transform());
      auto& pop = s.addBehaviour<engine::Animation>();
      // Without this the stars could pop as soon as they exist, and an unearned one would not stay
      // at scale 0.
      pop.playAutomatically = false;
      engine::AnimationClip clip("pop");
      // Grows from nothing to full size in 0.3 s, so the scale tells whether a star has been
      // played.
      clip.scale("", {{0, {0, 0, 1}}, {0.3f, {1, 1, 1}}});
      pop.addClip(std::move(clip));
      *star = &s;
    }
    buttons = &scene.createObject("BottomButton", &panel.transform());
    buttons->setActive(false);
    effect->BottomButton = buttons;
    effect->dealy = 1;
    effect->one1 = effects::fakes::clip("one1");
    effect->one2 = effects::fakes::clip("one2");
    effect->one3 = effects::fakes::clip("one3");
    // One frame runs with the panel still closed, so the behaviours have started before a test
    // opens it.
    frames(1);
  }
  void TearDown() override { core::resetCommondata(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  // The panel opens with this many stars; returns the time it opened.
  float open(int stars) {
    Commondata.current_game_star = stars;
    Commondata.UI_win_isvisble = true;
    // Read before the frame runs, so that the bell times are measured from the opening itself.
    const float at = engine.time().time();
    frames(1);
    return at;
  }

  engine::Engine engine{engine::Engine::Options{}};
  TimedSound* sound = nullptr;
  winStarEffect* effect = nullptr;
  engine::GameObject* buttons = nullptr;
};

// Three stars with a 1 s wait: bells at 1.0, 1.5 and 2.0 s, the buttons at 2.5 s.
TEST_F(WinStarEffectTest, ThreeStarsRingInTurnThenTheButtonsShow) {
  const float opened = open(3);
  EXPECT_FALSE(Commondata.UI_win_isvisble);
  // With the opening frame this is 146 frames or 2.43 s, just short of the buttons at 2.5 s; ten
  // more reach 2.6 s.
  frames(145);
  EXPECT_FALSE(buttons->activeSelf());
  frames(10);
  EXPECT_TRUE(buttons->activeSelf()) << "no ads manager: the buttons come at once";
  ASSERT_EQ(sound->played.size(), 3u);
  const float expected[] = {1.0f, 1.5f, 2.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sound->played[i].second, "one" + std::to_string(i + 1));
    EXPECT_NEAR(sound->played[i].first - opened, expected[i], 2 * kFrame);
  }
}

TEST_F(WinStarEffectTest, OneStarPopsOnlyTheLeftOne) {
  open(1);
  // About 2 s in, the buttons are already out, sooner than with three stars, so the stars not
  // earned take up no time.
  frames(120);
  ASSERT_EQ(sound->played.size(), 1u);
  EXPECT_NEAR(effect->winStarLeft->transform().localScale().x, 1, 0.01);
  EXPECT_EQ(effect->winStarMiddle->transform().localScale().x, 0) << "a star not earned stays out of sight";
  EXPECT_TRUE(buttons->activeSelf());
}

// A win without a star still reaches the buttons, after an error in the log.
TEST_F(WinStarEffectTest, ZeroStarsLogsAndStillShowsTheButtons) {
  // The capture has to exist before the panel opens, as the error is logged in the opening frame.
  engine::LogCapture log;
  open(0);
  EXPECT_TRUE(log.contains("winstar Num is error"));
  // 26 frames are 0.43 s and ten more make 0.6 s. The buttons come in between, so the 1 s wait
  // before the first bell does not apply here.
  frames(25);
  EXPECT_FALSE(buttons->activeSelf());
  frames(10);
  EXPECT_TRUE(buttons->activeSelf());
  EXPECT_TRUE(sound->played.empty());
}

}  // namespace
}  // namespace outcome
