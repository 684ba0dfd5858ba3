#pragma once

#include "engine/core/behaviour.h"

namespace effects {

// Hides its object when its scale tweener ends ("TweenScalcomplete").
class ModelTime : public engine::Behaviour {
 public:
  void awake() override;
};

}  // namespace effects
