#pragma once

#include "engine/core/behaviour.h"

namespace rules {

// The monster's catching area of goal type 5: a monster bubble passing through it makes the
// monster inside play its death. The goal count is the pots' business.
class monsterCollider : public engine::Behaviour {
 public:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace rules
