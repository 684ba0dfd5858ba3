/*
 * Checks the easing curves that tweens look up by name. One test walks the registered names and
 * checks both ends of the curves, another compares points in between with known values, and the
 * last covers a name that does not exist.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/log.h"
#include "engine/tween/easing.h"

namespace engine {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  EXPECT_GE(easingNames().size(), 33u);
  for (std::string_view name : easingNames()) {
    EaseFunction f = findEasing(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_NEAR(f(0), 0, 1e-6f) << name;
    // "punch" swings out and returns to where it began, so it ends at 0 instead of 1.
    EXPECT_NEAR(f(1), name == "punch" ? 0 : 1, 1e-6f) << name;
  }
}

struct Sample {
  const char* name;
  float t;
  float value;
};

// Mirrored curves check one another: easeOutBounce gives 0.765625 at 0.5, so easeInBounce gives 1
// - 0.765625 = 0.234375. The back, elastic and spring curves leave the range 0 to 1 on the way, so
// a caller must not assume that a value lies inside it.
TEST(Easing, MidValuesFollowTheStandardCurves) {
  const Sample samples[] = {
      {"linear", 0.3f, 0.3f},
      {"easeInQuad", 0.5f, 0.25f},
      {"easeOutQuad", 0.5f, 0.75f},
      {"easeInOutQuad", 0.25f, 0.125f},
      {"easeInOutQuad", 0.75f, 0.875f},
      {"easeInCubic", 0.5f, 0.125f},
      {"easeOutCubic", 0.5f, 0.875f},
      {"easeInOutCubic", 0.25f, 0.0625f},
      {"easeInQuart", 0.5f, 0.0625f},
      {"easeOutQuart", 0.5f, 0.9375f},
      {"easeInOutQuart", 0.5f, 0.5f},
      {"easeInQuint", 0.5f, 0.03125f},
      {"easeOutQuint", 0.5f, 0.96875f},
      {"easeInSine", 0.5f, 0.29289322f},
      {"easeOutSine", 0.5f, 0.70710678f},
      {"easeInOutSine", 0.25f, 0.14644661f},
      {"easeInOutSine", 0.5f, 0.5f},
      {"easeInExpo", 0.5f, 0.03125f},
      {"easeOutExpo", 0.5f, 0.96875f},
      {"easeInOutExpo", 0.75f, 0.984375f},
      {"easeInCirc", 0.5f, 0.13397460f},
      {"easeOutCirc", 0.5f, 0.86602540f},
      {"easeInOutCirc", 0.5f, 0.5f},
      {"easeOutBounce", 0.5f, 0.765625f},
      {"easeOutBounce", 0.8f, 0.94f},
      {"easeInBounce", 0.5f, 0.234375f},
      {"easeInOutBounce", 0.5f, 0.5f},
      {"easeInBack", 0.5f, -0.0876975f},
      {"easeOutBack", 0.5f, 1.0876975f},
      {"easeInOutBack", 0.25f, -0.0996818f},
      {"easeInElastic", 0.5f, -0.015625f},
      {"easeOutElastic", 0.5f, 1.015625f},
      {"easeInOutElastic", 0.5f, 0.5f},
      {"spring", 0.5f, 1.0510158f},
  };
  for (const Sample& s : samples) EXPECT_NEAR(ease(s.name, s.t), s.value, 1e-5f) << s.name << " at " << s.t;
}

TEST(Easing, AnUnknownNameIsAnErrorAndRunsLinear) {
  EXPECT_EQ(findEasing("easeInOutWobble"), nullptr);
  LogCapture log;
  // findEasing() returns null for this name, while easingOrLinear() logs it and returns a curve
  // that can be called at once.
  EaseFunction f = easingOrLinear("easeInOutWobble");
  EXPECT_FLOAT_EQ(f(0.3f), 0.3f);
  // Comparing the whole list also proves that the error is logged just once.
  EXPECT_EQ(log.lines(LogLevel::error),
            std::vector<std::string>{"unknown easing curve 'easeInOutWobble', using linear"});
}

}  // namespace
}  // namespace engine
