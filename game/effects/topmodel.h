#pragma once

#include "engine/core/behaviour.h"

namespace effects {

// Destroys its object when its tween ends ("complete").
class Topmodel : public engine::Behaviour {
 public:
  void awake() override;
};

}  // namespace effects
