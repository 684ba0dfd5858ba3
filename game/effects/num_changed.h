#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"
#include "game/effects/shooter_host.h"

namespace effects {

// The goal counter "c/t" of every level type but the time limit.
class numChanged : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> targetText;
  HostRef BubleManager;  // found by the tag "BallController"
  int currentGameType = 0;

  void start() override;
  void update() override;
};

}  // namespace effects
