#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace effects {

// Shows the HUD part of the level type: the clock in time-limit levels, the goal otherwise.
class ModelShow : public engine::Behaviour {
 public:
  int current_model = 0;
  engine::Ref<engine::GameObject> time_gameobj;
  engine::Ref<engine::GameObject> other_gamobj;

  void fixedUpdate() override;
};

}  // namespace effects
