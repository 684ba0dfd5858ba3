#pragma once

#include "engine/core/vec.h"

namespace rules {

// What the pots and pens need of the board controller: the goal counter of the monster levels
// and the collect point the caught monsters fly off to. The controller on "Controller"
// implements it; tests fake it.
class CatchHost {
 public:
  virtual ~CatchHost() = default;

  // A monster bubble reached a pot or a pen: one more towards goal type 5's quantity.
  virtual void monsterCaught() = 0;
  // The goal counter's place in the world, where the flying copies end.
  virtual engine::Vec3 collectPoint() const = 0;
};

}  // namespace rules
