/*
 * Drives tweeners through a real engine frame by frame and reads the result from the transform of
 * one button. The fixture owns both, and run() turns seconds into a whole number of frames, so a
 * test sets up a tweener, runs it for a while and compares the transform with a value worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/ui_tweener.h"

namespace engine {
namespace {

class UiTweenerTest : public testing::Test {
 protected:
  Engine engine;
  GameObject& button = engine.scenes().active().createObject("button");
  void run(float seconds, float dt = 0.1f) {
    // Adding 0.5 rounds to the nearest frame count; a bare cast would lose a frame whenever the
    // division lands just below a whole number.
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) engine.frame(dt);
  }
};

TEST_F(UiTweenerTest, PingPongScaleRunsWhilePausedGameTimeStands) {
  auto& pulse = button.addBehaviour<TweenScale>();
  pulse.from = {1, 1, 1};
  pulse.to = {1.2f, 1.2f, 1};
  pulse.duration = 0.5f;
  pulse.style = TweenStyle::pingPong;
  engine.time().setTimeScale(0);  // UI tweeners ignore the time scale by default
  run(0.5f);
  EXPECT_NEAR(button.transform().localScale().x, 1.2f, 1e-4f);
  // Half of the way back: 0.25 s of a 0.5 s leg takes 1.2 down to 1.1.
  run(0.25f, 0.05f);
  EXPECT_NEAR(button.transform().localScale().x, 1.1f, 1e-4f);
  pulse.pause();
  run(1);
  EXPECT_NEAR(button.transform().localScale().x, 1.1f, 1e-4f);
  pulse.resume();
  run(0.25f, 0.05f);
  EXPECT_NEAR(button.transform().localScale().x, 1.0f, 1e-4f);
}

TEST_F(UiTweenerTest, PlayForwardOnceFinishesAndPlayReverseGoesBack) {
  auto& slide = button.addBehaviour<TweenPosition>();
  slide.autoPlay = false;
  slide.from = {0, -100};
  slide.to = {0, 0};
  slide.duration = 0.4f;
  int finished = 0;
  slide.onFinished = [&] { ++finished; };
  run(0.5f);
  EXPECT_EQ(button.transform().localPosition(), (Vec3{}));  // not played yet
  slide.resetToBeginning();
  EXPECT_EQ(button.transform().localPosition(), (Vec3{0, -100}));
  slide.playForward();
  run(0.2f);
  EXPECT_NEAR(button.transform().localPosition().y, -50, 1e-3f);
  run(0.3f);
  EXPECT_EQ(button.transform().localPosition(), (Vec3{0, 0}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(slide.playing());
  slide.playReverse();
  run(0.4f);
  EXPECT_EQ(button.transform().localPosition(), (Vec3{0, -100}));
  EXPECT_EQ(finished, 2);
}

TEST_F(UiTweenerTest, LoopingRotation) {
  auto& spin = button.addBehaviour<TweenRotation>();
  spin.from = 0;
  spin.to = -360;
  spin.duration = 1;
  spin.style = TweenStyle::loop;
  // After 1.2 turns the loop has started again and stands at 0.2 of -360, which is -72.
  run(1.2f);
  EXPECT_NEAR(button.transform().localRotation(), -72, 1e-2f);
}

}  // namespace
}  // namespace engine
