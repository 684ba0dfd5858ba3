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
class FallEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::Rigidbody> rigid;

  void start() override;
  void update() override;
};

}  // namespace effects
