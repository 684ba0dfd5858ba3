/*
 * Start records the resting height, scale and alpha, and show derives each frame from those and
 * the age alone, so nothing accumulates. Update advances the age and destroys the object once
 * delay and lifetime have passed.
 */
#include "game/effects/rising_text.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/text_mesh.h"

namespace effects {

namespace {
constexpr float kPopSeconds = 0.18f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kGentleRise = 0.3f;  // share of the rise kept when motion is reduced
}  // namespace

std::string pointsText(int points) { return "+" + std::to_string(points); }

void RisingText::start() {
  baseY_ = transform().localPosition().y;
  baseScale_ = transform().localScale().x;
  if (auto* mesh = gameObject().getBehaviour<engine::TextMesh>()) {
    mesh->setText(text);
    // Must be read before show(0), which sets the alpha to 0 when there is a delay.
    alpha_ = mesh->color().a;
  }
  show(0);
}

void RisingText::update() {
  age_ += engine().time().deltaTime();
  if (age_ >= delay + lifetime) {
    engine::Destroy(gameObject());
    return;
  }
  show(age_);
}

void RisingText::show(float age) {
  auto* mesh = gameObject().getBehaviour<engine::TextMesh>();
  const float t = age - delay;
  if (mesh == nullptr) return;
  if (t < 0) {
    mesh->setColor({mesh->color().r, mesh->color().g, mesh->color().b, 0});
    return;
  }
  // Eases out: most of the drift happens early, then the text hangs and fades.
  const float u = std::clamp(t / lifetime, 0.0f, 1.0f);
  // Halfway through, u = 0.5 gives 0.75, so 52.5 of the default 70 units are already covered.
  const float eased = 1 - (1 - u) * (1 - u);
  engine::Vec3 p = transform().localPosition();
  p.y = baseY_ + rise * (gentle ? kGentleRise : 1) * eased;
  transform().setLocalPosition(p);

  float scale = 1;
  // From 1.3, the scale is 1.15 after 0.09 s and 1 from 0.18 s on.
  if (!gentle && popScale != 1 && t < kPopSeconds) scale = popScale + (1 - popScale) * (t / kPopSeconds);
  transform().setLocalScale({baseScale_ * scale, baseScale_ * scale, 1});

  const float left = lifetime - t;
  // Full until the last 0.3 s; with 0.15 s left the alpha is halved.
  const float fade = left < kFadeSeconds ? std::max(left, 0.0f) / kFadeSeconds : 1;
  mesh->setColor({mesh->color().r, mesh->color().g, mesh->color().b, alpha_ * fade});
}

}  // namespace effects
