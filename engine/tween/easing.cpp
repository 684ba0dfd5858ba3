/*
 * Holds the easing curves as plain functions of t and a table that gives each its public name.
 * Lookups scan that table, so a new curve needs both a function and an entry. The in-out curves
 * join two halves that meet at 0.5, and curves whose formula misses an end value return it
 * explicitly.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "engine/log/log.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float linear(float t) { return t; }

float spring(float t) {
  // A sine wobble that quickens with t and fades with (1 - t)^2.2. At t = 1 the wobble is gone and
  // the last factor is 1, so the result is 1. Keep t at or below 1: a negative base with a
  // fractional exponent gives NaN.
  float v =
      (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f) + t) * (1.0f + (1.2f * (1.0f - t)));
  return v;
}

float easeInQuad(float t) { return t * t; }
float easeOutQuad(float t) { return -t * (t - 2); }
// The two parabolas meet at t = 0.5, where both give 0.5.
float easeInOutQuad(float t) { return t < 0.5f ? 2 * t * t : -2 * t * t + 4 * t - 1; }

float easeInCubic(float t) { return t * t * t; }
float easeOutCubic(float t) {
  float u = t - 1;
  return u * u * u + 1;
}
float easeInOutCubic(float t) {
  if (t < 0.5f) return 4 * t * t * t;
  // u runs from -1 to 0 over the second half, so the curve goes on from 0.5 * -1 + 1 = 0.5.
  float u = 2 * t - 2;
  return 0.5f * u * u * u + 1;
}

float easeInQuart(float t) { return t * t * t * t; }
float easeOutQuart(float t) {
  float u = t - 1;
  return 1 - u * u * u * u;
}
float easeInOutQuart(float t) {
  if (t < 0.5f) return 8 * t * t * t * t;
  // Here u runs only from -0.5 to 0, hence the factor 8: 1 - 8 * 0.0625 = 0.5 at the join.
  float u = t - 1;
  return 1 - 8 * u * u * u * u;
}

float easeInQuint(float t) { return t * t * t * t * t; }
float easeOutQuint(float t) {
  float u = t - 1;
  return u * u * u * u * u + 1;
}
float easeInOutQuint(float t) {
  if (t < 0.5f) return 16 * t * t * t * t * t;
  float u = 2 * t - 2;
  return 0.5f * u * u * u * u * u + 1;
}

float easeInSine(float t) { return 1 - std::cos(t * kPi / 2); }
float easeOutSine(float t) { return std::sin(t * kPi / 2); }
float easeInOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

// The exponential curves are exact at their ends rather than 2^-10 off.
float easeInExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }
// Without the test, t = 1 would give 1 - 2^-10, about 0.999.
float easeOutExpo(float t) { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }
float easeInOutExpo(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (t < 0.5f) return 0.5f * std::pow(2.0f, 10 * (2 * t - 1));
  return 0.5f * (2 - std::pow(2.0f, -10 * (2 * t - 1)));
}

// The max keeps the root real if rounding carries t slightly past 1.
float easeInCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float easeOutCirc(float t) {
  float u = t - 1;
  return std::sqrt(std::max(0.0f, 1 - u * u));
}
float easeInOutCirc(float t) {
  if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
  float u = 2 * t - 2;
  return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
}

// Four parabolas of equal steepness. As n is d squared, the first reaches 1 at t = 1/d; the later
// ones are centred on 1.5/d, 2.25/d and 2.625/d and dip to 0.75, 0.9375 and 0.984375 before
// returning to 1.
float easeOutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
// The out curve turned round in both time and value, so the bounces come first.
float easeInBounce(float t) { return 1 - easeOutBounce(1 - t); }
float easeInOutBounce(float t) {
  return t < 0.5f ? 0.5f * easeInBounce(2 * t) : 0.5f * easeOutBounce(2 * t - 1) + 0.5f;
}

// Sets the overshoot: with this value easeInBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
float easeInBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float easeOutBack(float t) {
  float u = t - 1;
  return u * u * ((kBack + 1) * u + kBack) + 1;
}
float easeInOutBack(float t) {
  // Each half is scaled by 0.5, so the constant is raised to keep the dip at about 0.1.
  constexpr float s = kBack * 1.525f;
  if (t < 0.5f) {
    float u = 2 * t;
    return 0.5f * (u * u * ((s + 1) * u - s));
  }
  float u = 2 * t - 2;
  return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

// Elastic: period 0.3 (0.45 for in-out), amplitude 1.
float easeInElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // s is a quarter period, so at u = 0 the sine is -1 and the curve arrives at exactly 1. At t = 0
  // the formula is slightly off zero, hence the early return.
  constexpr float p = 0.3f, s = p / 4;
  float u = t - 1;
  return -(std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
}
float easeOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float p = 0.3f, s = p / 4;
  return std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}
float easeInOutElastic(float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float p = 0.45f, s = p / 4;
  // u is 0 at the middle, where both branches give 0.5.
  float u = 2 * t - 1;
  if (u < 0) return -0.5f * (std::pow(2.0f, 10 * u) * std::sin((u - s) * (2 * kPi) / p));
  return std::pow(2.0f, -10 * u) * std::sin((u - s) * (2 * kPi) / p) * 0.5f + 1;
}

// Out and back: a decaying shake that ends where it began.
float punch(float t) {
  // The sine has not died out fully at t = 1, so the end is forced to 0. Tweens::finishPass relies
  // on that exact 0 to recognise a curve that returns to its start.
  if (t <= 0 || t >= 1) return 0;
  constexpr float p = 0.3f;
  return std::pow(2.0f, -10 * t) * std::sin(t * (2 * kPi) / p);
}

// The order here is the order easingNames() reports. Names are matched exactly, including case.
const std::pair<std::string_view, EaseFunction> kCurves[] = {
    {"linear", linear},
    {"spring", spring},
    {"easeInQuad", easeInQuad},
    {"easeOutQuad", easeOutQuad},
    {"easeInOutQuad", easeInOutQuad},
    {"easeInCubic", easeInCubic},
    {"easeOutCubic", easeOutCubic},
    {"easeInOutCubic", easeInOutCubic},
    {"easeInQuart", easeInQuart},
    {"easeOutQuart", easeOutQuart},
    {"easeInOutQuart", easeInOutQuart},
    {"easeInQuint", easeInQuint},
    {"easeOutQuint", easeOutQuint},
    {"easeInOutQuint", easeInOutQuint},
    {"easeInSine", easeInSine},
    {"easeOutSine", easeOutSine},
    {"easeInOutSine", easeInOutSine},
    {"easeInExpo", easeInExpo},
    {"easeOutExpo", easeOutExpo},
    {"easeInOutExpo", easeInOutExpo},
    {"easeInCirc", easeInCirc},
    {"easeOutCirc", easeOutCirc},
    {"easeInOutCirc", easeInOutCirc},
    {"easeInBounce", easeInBounce},
    {"easeOutBounce", easeOutBounce},
    {"easeInOutBounce", easeInOutBounce},
    {"easeInBack", easeInBack},
    {"easeOutBack", easeOutBack},
    {"easeInOutBack", easeInOutBack},
    {"easeInElastic", easeInElastic},
    {"easeOutElastic", easeOutElastic},
    {"easeInOutElastic", easeInOutElastic},
    {"punch", punch},
};

}  // namespace

EaseFunction findEasing(std::string_view name) {
  for (const auto& [n, f] : kCurves)
    if (n == name) return f;
  return nullptr;
}

// Never returns null, so callers can call the result without a check.
EaseFunction easingOrLinear(std::string_view name) {
  if (EaseFunction f = findEasing(name)) return f;
  log::error("unknown easing curve '" + std::string(name) + "', using linear");
  return linear;
}

// Searches the table on every call; for repeated use keep the pointer from easingOrLinear, as
// Tweens::add does.
float ease(std::string_view name, float t) { return easingOrLinear(name)(t); }

const std::vector<std::string_view>& easingNames() {
  // Built on the first call and kept. The views point at string literals, so they stay valid.
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> v;
    for (const auto& c : kCurves) v.push_back(c.first);
    return v;
  }();
  return names;
}

}  // namespace engine
