#pragma once

#include "engine/core/behaviour.h"

namespace effects {

// Turns its object slowly, one degree a second.
class maincamera : public engine::Behaviour {
 public:
  void update() override;
};

}  // namespace effects
