#pragma once

#include "engine/core/vec.h"

namespace play {

class BubbleManager;
class ControllerParts;
class ShooterScene;

// One shot from launch to rest: the launch with its charge, the fixed-step flight and the park
// with its resolution, scroll and the next shooter.
class Shot {
 public:
  Shot(BubbleManager& owner, ControllerParts& parts, ShooterScene& slots)
      : owner_(owner), parts_(parts), slots_(slots) {}

  void StartFire();
  // The fixed-step part of the controller: the flight, or between shots the goal check.
  void step();
  void ParkBubble(engine::Vec3 currentPosition);

 private:
  // The shot has nowhere to go: gone without a park, the next shooter comes.
  void discard();

  BubbleManager& owner_;
  ControllerParts& parts_;
  ShooterScene& slots_;  // the shot counter
};

}  // namespace play
