#pragma once

#include <optional>

#include "engine/core/vec.h"

namespace play {

class BubbleManager;
class ControllerParts;

// The per-frame touch handling of the board controller: the aim follows the first finger above
// the shooting point, a release starts the character's throw.
class AimInput {
 public:
  AimInput(BubbleManager& owner, ControllerParts& parts) : owner_(owner), parts_(parts) {}

  void step();
  void HandleTouchBegan(engine::Vec2 f);
  void HandleTouchMoved(engine::Vec2 f);
  void HandleTouchEnded(engine::Vec2 f);

  // The aim for a finger at screen point f, or none when it is below the firing slot.
  std::optional<float> angleFor(engine::Vec2 f) const;
  // The cannon parts turned to the aim.
  void turnCannon(float angle);

 private:
  bool aboveShootPoint(engine::Vec2 f) const;

  BubbleManager& owner_;
  ControllerParts& parts_;
};

}  // namespace play
