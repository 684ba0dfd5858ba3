/*
 * A repeating call refills left_, and update counts it down, moving the object around rest_.
 */
#include "game/effects/shake_effect.h"

#include "engine/core/engine.h"

namespace effects {

void shakeEffect::awake() {
  on("shakeEffects", [this] { shakeEffects(); });
}

void shakeEffect::start() {
  rest_ = transform().localPosition();
  invokeRepeating("shakeEffects", 0, kEvery);
}

void shakeEffect::shakeEffects() {
  // The rest position is read only between shakes, since during one it would include the current
  // offset.
  if (left_ <= 0) rest_ = transform().localPosition();
  left_ = kShakeSeconds;
}

void shakeEffect::update() {
  if (left_ <= 0) return;
  left_ -= engine().time().deltaTime();
  if (left_ <= 0) {
    transform().setLocalPosition(rest_);
    return;
  }
  // Halfway through, the reach is 6 * 0.5 / 1 = 3 units.
  const float reach = kAmount * left_ / kShakeSeconds;
  engine::Random& random = engine().random();
  transform().setLocalPosition(rest_ + engine::Vec3{random.range(-reach, reach), random.range(-reach, reach), 0});
}

}  // namespace effects
