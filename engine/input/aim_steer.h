#pragma once

namespace engine {

// How fast the keyboard and gamepad aim turns, in degrees per second. push is -1 (full right)
// to 1 (full left): a key or a pad button pushes fully, a stick by how far it is tilted.
// Angles are degrees from the x axis, 90 straight up, held to [kAimMin, kAimMax].
inline constexpr float kAimMin = 15, kAimMax = 165;

// Keys turn at one steady speed.
float keyTurnRate(float push);
// A stick answers its tilt on a curve (a small tilt turns slowly, a full one fast), and both
// stick and pad slow down as the aim closes in on a wall, where a rebound shot needs the most
// care.
float padTurnRate(float push, float angle);

}  // namespace engine
