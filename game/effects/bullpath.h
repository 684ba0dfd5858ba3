#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace effects {

// The short paths a shooter bubble takes between the waiting slot and the cannon.
class bullpath : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> path;        // waiting slot to cannon
  std::vector<engine::Ref<engine::GameObject>> path_back;   // cannon back to the waiting slot
  std::vector<engine::Ref<engine::GameObject>> path_shoot;  // thrown out

  // Type 1: along path in 0.5 s, "complete" on obj at the end; 2: along path_back in 0.5 s;
  // 3: along path_shoot in 0.05 s, "canShootbull" on obj. Any other type moves nothing.
  void pathMove(engine::GameObject& obj, int type);
};

}  // namespace effects
