#pragma once

#include "engine/core/behaviour.h"

namespace effects {

// Removes a short-lived object DesTime seconds after it starts.
class destroyByTime : public engine::Behaviour {
 public:
  float DesTime = 2;

  void start() override;
};

}  // namespace effects
