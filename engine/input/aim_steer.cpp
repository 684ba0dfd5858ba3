#include "engine/input/aim_steer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kKeyDegreesPerSecond = 60;
constexpr float kPadDegreesPerSecond = 90;
// Within this many degrees of a wall the pad slows, down to kSlowest of its speed at the wall.
constexpr float kCarefulZone = 30;
constexpr float kSlowest = 0.25f;

}  // namespace

float keyTurnRate(float push) { return std::clamp(push, -1.0f, 1.0f) * kKeyDegreesPerSecond; }

float padTurnRate(float push, float angle) {
  push = std::clamp(push, -1.0f, 1.0f);
  if (push == 0) return 0;
  const float toWall = push > 0 ? kAimMax - angle : angle - kAimMin;
  const float care = kSlowest + (1 - kSlowest) * std::clamp(toWall / kCarefulZone, 0.0f, 1.0f);
  return std::copysign(push * push, push) * kPadDegreesPerSecond * care;
}

}  // namespace engine
