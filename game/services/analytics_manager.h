#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace services {

// Starts the analytics service once per run of the game, however many scenes carry one.
class AnalyticsManager : public engine::Behaviour {
 public:
  std::string _iosApiKey;
  std::string _androidApiKey;

  AnalyticsManager();
  void start() override;
};

}  // namespace services
