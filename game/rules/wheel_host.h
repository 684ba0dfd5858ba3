#pragma once

#include "engine/core/vec.h"

namespace rules {

// What the turning wheel needs of the board controller: a pop effect where a bubble turned out
// of the field, and the fall of whatever no longer hangs from the core. The controller on
// "Controller" implements it; tests fake it.
class WheelHost {
 public:
  virtual ~WheelHost() = default;

  // An instance of effect template `index` at a world point.
  virtual void createEffect(int index, engine::Vec3 at) = 0;
  // RemoveBubbles(GetUnlinkedRotate(), UnlinkRemoval): they fall, score and count.
  virtual void dropUnlinkedRotate() = 0;
};

}  // namespace rules
