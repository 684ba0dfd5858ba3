#include "game/effects/screen_shake.h"

#include <cmath>
#include <numbers>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/progress/motion_setting.h"

namespace effects {

namespace {
constexpr float kSwaysPerSecond = 14;

// How far the sway may still reach: it dies out with the square of the time left.
float envelope(float amount, float seconds, float age) {
  if (age >= seconds || seconds <= 0) return 0;
  const float left = 1 - age / seconds;
  return amount * left * left;
}
}  // namespace

void ScreenShake::kick(engine::Engine& engine, float amount, float seconds) {
  if (progress::reducesMotion(engine) || seconds <= 0) return;
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) return;
  engine::GameObject& object = camera->gameObject();
  ScreenShake* shake = object.getBehaviour<ScreenShake>();
  if (shake == nullptr) shake = &object.addBehaviour<ScreenShake>();
  const bool idle = shake->age_ >= shake->seconds_;
  if (idle) shake->restX_ = object.transform().localPosition().x;
  // A weaker kick during a stronger one is already covered by it.
  if (!idle && envelope(shake->amount_, shake->seconds_, shake->age_) >= amount) return;
  shake->amount_ = amount;
  shake->seconds_ = seconds;
  shake->age_ = 0;
}

float ScreenShake::offsetAt(float amount, float seconds, float age) {
  return envelope(amount, seconds, age) * std::sin(2 * std::numbers::pi_v<float> * kSwaysPerSecond * age);
}

void ScreenShake::update() {
  if (age_ >= seconds_) return;
  age_ += engine().time().deltaTime();
  engine::Vec3 p = transform().localPosition();
  p.x = restX_ + offsetAt(amount_, seconds_, age_);
  transform().setLocalPosition(p);
}

}  // namespace effects
