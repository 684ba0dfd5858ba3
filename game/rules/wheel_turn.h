#pragma once

#include "engine/core/vec.h"

namespace rules {

// An orientation of the wheel as a unit quaternion about the screen's axis (x = y = 0), so
// turns compose and ease the way quaternions do, with the angle kept in degrees outside.
struct WheelOrientation {
  float w = 1;
  float z = 0;

  static WheelOrientation fromDegrees(float degrees);  // counter-clockwise, as transforms count
  float degrees() const;                               // in (-180, 180]
  // This orientation followed by a turn of `degrees` about (0, 0, -1): positive is clockwise.
  WheelOrientation thenClockwise(float degrees) const;
  // Degrees between the two, 0 to 180.
  float angleTo(WheelOrientation other) const;
};

// Normalised linear interpolation from a towards b by t (0 to 1), the short way round.
WheelOrientation nlerp(WheelOrientation a, WheelOrientation b, float t);

// The wheel's rotation in degrees one frame of `frameTime` seconds after `degrees`, easing
// towards `target`: exactly the target's once within a fiftieth of a degree of it.
float easedRotation(float degrees, WheelOrientation target, float frameTime);

// The turn a parked bubble gives the wheel, in degrees clockwise: a quarter of the angle between
// the way back to the cannon and the way out from the pivot, negative when the bubble parked
// right of the pivot. `cannon` is the shooting point.
float turnFor(engine::Vec3 cannon, engine::Vec3 parked, engine::Vec3 pivot);

}  // namespace rules
