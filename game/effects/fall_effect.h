#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace effects {

// Turns a bubble that no longer hangs into a free falling body: gravity scale 60, a random
// sideways push, a circle collider. It may land in a catch pot, which destroys it; otherwise
// it is destroyed once it has dropped wholly below the main camera's view.
// Falling bubbles bounce off each other, the pots and the posts; what lands in a pot's mouth is
// caught as before.
class FallEffect : public engine::Behaviour {
 public:
  static constexpr float kFallRadius = 34;  // a bubble's radius is 36
  static constexpr float kBounce = 0.45f;
  static constexpr float kFriction = 0.1f;

  engine::Ref<engine::Rigidbody> rigid;

  void start() override;
  void update() override;
};

}  // namespace effects
