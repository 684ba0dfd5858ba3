#include "game/rules/wheel_turn.h"

#include <algorithm>
#include <cmath>

namespace rules {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
// Closer than this the ease is done: it would otherwise creep on for ever in ever smaller
// steps, redrawing a board that no longer visibly moves.
constexpr float kSettledDegrees = 0.02f;
}  // namespace

WheelOrientation WheelOrientation::fromDegrees(float degrees) {
  const float half = degrees / kDegreesPerRadian / 2;
  return {std::cos(half), std::sin(half)};
}

float WheelOrientation::degrees() const {
  float d = 2 * std::atan2(z, w) * kDegreesPerRadian;
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

WheelOrientation WheelOrientation::thenClockwise(float turn) const {
  const WheelOrientation t = fromDegrees(-turn);
  // Both turn about the same axis, so the product is the sum of the angles.
  return {w * t.w - z * t.z, w * t.z + z * t.w};
}

float WheelOrientation::angleTo(WheelOrientation other) const {
  const float dot = std::clamp(std::fabs(w * other.w + z * other.z), 0.0f, 1.0f);
  return 2 * std::acos(dot) * kDegreesPerRadian;
}

WheelOrientation nlerp(WheelOrientation a, WheelOrientation b, float t) {
  // q and -q are the same orientation; taking the nearer sign keeps the ease the short way.
  if (a.w * b.w + a.z * b.z < 0) b = {-b.w, -b.z};
  const float w = a.w + (b.w - a.w) * t;
  const float z = a.z + (b.z - a.z) * t;
  const float length = std::sqrt(w * w + z * z);
  if (length <= 0) return b;
  return {w / length, z / length};
}

float easedRotation(float degrees, WheelOrientation target, float frameTime) {
  const WheelOrientation now = WheelOrientation::fromDegrees(degrees);
  if (now.angleTo(target) <= kSettledDegrees) return target.degrees();
  return nlerp(now, target, std::min(frameTime, 1.0f)).degrees();
}

float turnFor(engine::Vec3 cannon, engine::Vec3 parked, engine::Vec3 pivot) {
  const engine::Vec2 u = cannon.xy() - parked.xy();
  const engine::Vec2 v = parked.xy() - pivot.xy();
  const float lengths = u.length() * v.length();
  // A bubble on the pivot itself (or the cannon) gives no direction to push along.
  if (lengths <= 1e-6f) return 0;
  const float between = std::acos(std::clamp(u.dot(v) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
  const float angle = between * 0.25f;
  return pivot.x < parked.x ? -angle : angle;
}

}  // namespace rules
