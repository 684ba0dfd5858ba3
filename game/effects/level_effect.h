#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/routine/routine.h"

namespace engine {
class TweenRotation;
}

namespace effects {

// A gentle swing of its object: one rotation there and back, then a rest, for ever, starting
// at a random moment so that neighbours do not swing together.
class LevelEffect : public engine::Behaviour {
 public:
  float EffectDuration = 2;  // one leg of the swing
  float repeatRate = 4;      // rest between two swings
  float minstartDuration = 0;
  float maxstartDuration = 3;
  engine::Vec3 rot{0, 0, 45};
  engine::Ref<engine::TweenRotation> comp;

  void awake() override;
  void start() override;

 private:
  engine::Routine unActive();
};

}  // namespace effects
