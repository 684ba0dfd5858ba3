#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace effects {

// Gives its object a short shake every two seconds, to draw the eye to it.
class shakeEffect : public engine::Behaviour {
 public:
  static constexpr float kEvery = 2;
  static constexpr float kShakeSeconds = 1;
  static constexpr float kAmount = 6;  // canvas units each way, fading out over the shake

  void awake() override;
  void start() override;
  void update() override;
  void shakeEffects();

 private:
  engine::Vec3 rest_;
  float left_ = 0;
};

}  // namespace effects
