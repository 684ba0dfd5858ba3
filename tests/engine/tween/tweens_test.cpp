/*
 * Runs tweens on a real engine and scene by stepping frames of a fixed length, so the results do
 * not depend on real time. The fixture gives the tests one object with a Receiver. A test starts a
 * tween, calls run() for part of its duration, and compares the transform with a value worked out
 * by hand. Completion messages end up in the Receiver's list, which shows how often, when and with
 * which parameter they came.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Records completion messages with the engine time at which they arrive. A message without a
// parameter is stored as -1, and a parameter that is not an int makes any_cast throw.
struct Receiver : Behaviour {
  std::vector<std::pair<int, float>> completions;  // parameter, time
  void awake() override {
    on("complete", [this](const MessageArg& arg) {
      completions.emplace_back(arg.has_value() ? std::any_cast<int>(arg) : -1, engine().time().time());
    });
  }
};

class TweenTest : public testing::Test {
 protected:
  // Members are initialised in the order they are declared. The engine must stay first, since the
  // scene, the object and the receiver are all obtained from it.
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& dot = scene.createObject("dot");
  Receiver& receiver = dot.addBehaviour<Receiver>();
  void run(float seconds, float dt = 0.1f) {
    // Adding 0.5 rounds to the nearest frame count. A quotient such as 0.3 / 0.1 can come out just
    // under 3, and plain truncation would then lose a frame.
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) engine.frame(dt);
  }
  float x() const { return dot.transform().position().x; }
};

TEST_F(TweenTest, DelayThenEaseToTheTargetThenCompleteWithTheParameter) {
  // The delay fills the first 0.5 seconds and the move the next full second, so x is 50 at 1.0 and
  // the message arrives at 1.5.
  moveTo(dot,
         {.x = 100, .time = 1, .delay = 0.5f, .easetype = "linear", .oncomplete = "complete", .oncompleteparams = 7});
  run(0.5f);
  EXPECT_NEAR(x(), 0, 1e-3f);
  run(0.5f);
  EXPECT_NEAR(x(), 50, 1e-3f);
  EXPECT_NEAR(dot.transform().position().y, 0, 1e-6f);  // unset axes keep their value
  run(0.5f);
  EXPECT_FLOAT_EQ(x(), 100);
  ASSERT_EQ(receiver.completions.size(), 1u);
  EXPECT_EQ(receiver.completions[0].first, 7);
  EXPECT_NEAR(receiver.completions[0].second, 1.5f, 1e-4f);
  EXPECT_EQ(engine.tweens().count(dot), 0u);
}

TEST_F(TweenTest, CompletionGoesToTheGivenTarget) {
  GameObject& controller = scene.createObject("Controller");
  auto& controllerReceiver = controller.addBehaviour<Receiver>();
  // The message goes to the controller instead of the moved object, whose own Receiver has to stay
  // empty.
  moveTo(dot, {.y = 1920,
               .time = 0.3f,
               .easetype = "linear",
               .islocal = true,
               .oncomplete = "complete",
               .oncompleteparams = 3,
               .oncompletetarget = controller.ref()});
  run(0.3f);
  EXPECT_TRUE(receiver.completions.empty());
  ASSERT_EQ(controllerReceiver.completions.size(), 1u);
  EXPECT_EQ(controllerReceiver.completions[0].first, 3);
  EXPECT_FLOAT_EQ(dot.transform().localPosition().y, 1920);
}

TEST_F(TweenTest, LoopRestartsAndCarriesTheRemainder) {
  moveTo(dot, {.x = 80, .time = 0.4f, .easetype = "linear", .looptype = LoopType::loop, .oncomplete = "complete"});
  // One pass takes 0.4 seconds. The 0.1 left over counts towards the next pass, a quarter of it,
  // so x is 80 / 4 = 20.
  run(0.5f);
  EXPECT_NEAR(x(), 20, 1e-3f);  // a quarter into the second pass
  run(0.3f);
  EXPECT_EQ(receiver.completions.size(), 2u);  // once per pass
  // Two passes have ended after 0.8 seconds, yet a looping tween stays registered.
  EXPECT_EQ(engine.tweens().count(dot), 1u);
}

TEST_F(TweenTest, PingPongGoesThereAndBack) {
  scaleTo(dot, {.scale = Vec3{3, 3, 1}, .time = 1, .easetype = "linear", .looptype = LoopType::pingPong});
  // One way takes a second, from scale 1 to 3. The scale is therefore 2 at 0.5, 2 again at 1.5 on
  // the way back, 1 at 2.0, and 2 at 2.5 on the next way out.
  run(0.5f);
  EXPECT_NEAR(dot.transform().localScale().x, 2, 1e-3f);
  run(1.0f);
  EXPECT_NEAR(dot.transform().localScale().x, 2, 1e-3f);  // on the way back
  run(0.5f);
  EXPECT_NEAR(dot.transform().localScale().x, 1, 1e-3f);
  run(0.5f);
  EXPECT_NEAR(dot.transform().localScale().x, 2, 1e-3f);
}

TEST_F(TweenTest, StopEndsEveryTweenOfTheObjectWithoutCallbacks) {
  moveTo(dot, {.x = 100, .time = 1, .oncomplete = "complete"});
  scaleTo(dot, {.scale = Vec3{2, 2, 1}, .time = 1, .oncomplete = "complete"});
  run(0.5f);
  // No easing is named here, so the test keeps the place reached instead of assuming a value
  // halfway.
  float stoppedAt = x();
  stopTweens(dot);
  run(1.0f);
  EXPECT_FLOAT_EQ(x(), stoppedAt);
  EXPECT_TRUE(receiver.completions.empty());
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, ATweenOfADestroyedObjectJustEnds) {
  moveTo(dot, {.x = 100, .time = 1});
  // The tween is not stopped by hand. It has to notice that its object is gone and leave the list
  // without touching it.
  Destroy(dot);
  run(1.5f);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, PathTweensStartFromTheCurrentPlaceUnlessToldOtherwise) {
  dot.transform().setPosition({0, 0});
  // The current place (0, 0) becomes the first point of the path. The two legs are equally long,
  // so the middle point is reached after one of the two seconds.
  moveTo(dot, {.time = 2, .easetype = "linear", .path = {Vec3{100, 100}, Vec3{200, 0}}});
  run(1.0f);
  EXPECT_NEAR(x(), 100, 1e-3f);  // through the middle point halfway
  EXPECT_NEAR(dot.transform().position().y, 100, 1e-3f);
  run(1.0f);
  EXPECT_EQ(dot.transform().position(), (Vec3{200, 0}));

  GameObject& end = scene.createObject("end");
  moveTo(end, {.time = 0.3f, .easetype = "linear", .path = {Vec3{-80, 100}, Vec3{-160, 200}}, .movetopath = false});
  // A tiny frame shows the jump before much movement: 0.0001 of 0.3 seconds over 80 units is about
  // 0.03, within the tolerance of 0.1.
  engine.frame(0.0001f);
  EXPECT_NEAR(end.transform().position().x, -80, 0.1f);  // jumps onto the path's start
  run(0.3f);
  EXPECT_EQ(end.transform().position(), (Vec3{-160, 200}));
}

TEST_F(TweenTest, OrientToPathTurnsAlongTheWay) {
  // The path leads straight up from the origin, a heading of 90 degrees.
  moveTo(dot, {.time = 1, .easetype = "linear", .path = {Vec3{0, 100}}, .orienttopath = true});
  run(0.5f);
  EXPECT_NEAR(dot.transform().rotation(), 90, 1e-2f);
}

TEST_F(TweenTest, ByTweensAndRotation) {
  dot.transform().setPosition({10, 10});
  moveBy(dot, {.position = Vec3{5, -5}, .time = 0.2f});
  rotateTo(dot, {.rotation = 350, .time = 0.2f, .easetype = "linear"});  // the short way: -10 degrees
  run(0.1f);
  EXPECT_NEAR(dot.transform().rotation(), -5, 1e-3f);
  run(0.1f);
  EXPECT_EQ(dot.transform().position(), (Vec3{15, 5}));
  // A turn by an amount is not shortened as rotateTo() is. It starts at -10, and half of 720 adds
  // 360, which gives 350.
  rotateBy(dot, {.rotation = 720, .time = 1, .easetype = "linear"});
  run(0.5f);
  EXPECT_NEAR(dot.transform().rotation(), 350, 1e-2f);
}

TEST_F(TweenTest, ANewTweenOfAKindReplacesTheRunningOne) {
  moveTo(dot, {.x = 100, .time = 1, .easetype = "linear", .oncomplete = "complete"});
  run(0.5f);
  // The new move starts from x = 50, where the first had got to. The replaced one must not send
  // its completion message, although the run lasts past its end.
  moveTo(dot, {.x = -100, .time = 1, .easetype = "linear"});
  run(1.5f);
  EXPECT_FLOAT_EQ(x(), -100);
  EXPECT_TRUE(receiver.completions.empty());
}

TEST_F(TweenTest, TheLinearMoverAndTimeScale) {
  bool arrived = false;
  engine.tweens().moveLinear(dot, {60, 0}, 0.6f);
  moveTo(scene.createObject("other"), {.x = 1, .time = 0.1f, .oncompleteaction = [&] { arrived = true; }});
  // At half speed, 0.6 seconds of frames advance the tweens by 0.3. The mover covers half of its
  // 60 units, and the 0.1 second tween is finished.
  engine.time().setTimeScale(0.5f);
  run(0.6f);
  EXPECT_NEAR(x(), 30, 1e-3f);
  EXPECT_TRUE(arrived);
}

TEST_F(TweenTest, AnUnknownEasingIsLoggedAtTheCallAndRunsLinear) {
  LogCapture log;
  moveTo(dot, {.x = 10, .time = 1, .easetype = "easeSideways"});
  // Counted before a frame has run, so the error comes from the moveTo() call itself. The tween
  // still runs, and linear easing puts x at 5 halfway.
  EXPECT_EQ(log.count(LogLevel::error), 1u);
  run(0.5f);
  EXPECT_NEAR(x(), 5, 1e-3f);
}

}  // namespace
}  // namespace engine
