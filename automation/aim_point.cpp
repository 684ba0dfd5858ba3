#include "automation/aim_point.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "automation/answer.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"

namespace automation {

namespace {

// The aim point sits at least this far along the ray, and this many pixels above the shooting
// point, where the game takes a finger as aiming.
constexpr float kAimDistance = 400;
constexpr float kAimMarginPixels = 8;
// Past a HUD piece the search goes on along the ray in steps of about this many pixels.
constexpr float kStepPixels = 4;

const engine::Camera& mainCamera() {
  const engine::Camera* cam = engine::Camera::main();
  if (cam == nullptr) throw CommandError("the scene has no camera to aim through");
  return *cam;
}

bool onScreen(engine::Vec3 p, engine::Vec2 screen) { return p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y; }

}  // namespace

FingerAim::FingerAim(Session& s, const play::BubbleManager& manager)
    : camera_(mainCamera()),
      slot_(manager.GetShooterPosition()),
      lowest_(camera_.worldToScreenPoint(slot_).y),
      hud_(engine::layoutCanvases(s.engine.scenes())) {
  if (manager.shoot_point)
    lowest_ = std::max(lowest_, camera_.worldToScreenPoint(manager.shoot_point->transform().position()).y);
}

bool FingerAim::free(engine::Vec2 point) const { return engine::topmostHit(hud_, point) == nullptr; }

std::optional<engine::Vec2> FingerAim::pointFor(float degrees) const {
  if (!(degrees > 0 && degrees < 180)) throw CommandError("aim angle must lie between 0 and 180 degrees");
  const double radians = degrees * std::numbers::pi / 180.0;
  const engine::Vec3 direction{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)), 0};
  auto screenAt = [&](float distance) { return camera_.worldToScreenPoint(slot_ + direction * distance); };
  float distance = kAimDistance;
  engine::Vec3 at = screenAt(distance);
  while (at.y <= lowest_ + kAimMarginPixels) {
    distance *= 2;
    if (distance > 1e6f) return std::nullopt;
    at = screenAt(distance);
  }
  if (free({at.x, at.y})) return engine::Vec2{at.x, at.y};
  const engine::Vec3 near = camera_.worldToScreenPoint(slot_);
  const float pixelsPerUnit = std::hypot(at.x - near.x, at.y - near.y) / distance;
  const float step = kStepPixels / std::max(pixelsPerUnit, 1e-3f);
  const engine::Vec2 screen = camera_.screenSize();
  for (distance += step;; distance += step) {
    at = screenAt(distance);
    if (!onScreen(at, screen)) return std::nullopt;
    if (free({at.x, at.y})) return engine::Vec2{at.x, at.y};
  }
}

}  // namespace automation
