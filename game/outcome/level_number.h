#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace outcome {

// "Level 12" on the HUD, so the player always knows which level this is.
class LevelNumber : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> label;

  void update() override;
};

}  // namespace outcome
