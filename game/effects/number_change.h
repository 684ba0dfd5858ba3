#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace effects {

// The moves label: seconds left in a time-limit level, shots left in the others.
class NumberChange : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> textNumber;
  int number = 0;

  void update() override;
};

}  // namespace effects
