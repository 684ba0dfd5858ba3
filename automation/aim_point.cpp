#include "automation/aim_point.h"

#include <cmath>
#include <numbers>

#include "automation/answer.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"

namespace automation {

namespace {

// The aim point sits at least this far along the ray, and this many pixels above the shooting
// point, where the game takes a finger as aiming.
constexpr float kAimDistance = 400;
constexpr float kAimMarginPixels = 8;
// Past a HUD piece the search goes on along the ray in steps of about this many pixels.
constexpr float kStepPixels = 4;

bool onScreen(engine::Vec3 p, engine::Vec2 screen) { return p.x >= 0 && p.x < screen.x && p.y >= 0 && p.y < screen.y; }

}  // namespace

std::optional<engine::Vec2> fingerAimPoint(Session& s, const play::BubbleManager& manager, float degrees) {
  if (!(degrees > 0 && degrees < 180)) throw CommandError("aim angle must lie between 0 and 180 degrees");
  const engine::Camera* cam = engine::Camera::main();
  if (cam == nullptr) throw CommandError("the scene has no camera to aim through");
  const engine::Vec3 slot = manager.GetShooterPosition();
  float lowest = cam->worldToScreenPoint(slot).y;
  if (manager.shoot_point) {
    const engine::Vec3 shootPoint = manager.shoot_point->transform().position();
    lowest = std::max(lowest, cam->worldToScreenPoint(shootPoint).y);
  }
  const double radians = degrees * std::numbers::pi / 180.0;
  const engine::Vec3 direction{static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians)), 0};
  float distance = kAimDistance;
  while (cam->worldToScreenPoint(slot + direction * distance).y <= lowest + kAimMarginPixels) {
    distance *= 2;
    if (distance > 1e6f) return std::nullopt;
  }
  const engine::Vec3 near = cam->worldToScreenPoint(slot);
  const engine::Vec3 far = cam->worldToScreenPoint(slot + direction * distance);
  const float pixelsPerUnit = std::hypot(far.x - near.x, far.y - near.y) / distance;
  const float step = kStepPixels / std::max(pixelsPerUnit, 1e-3f);
  engine::RenderSystem* render = s.engine.findSystem<engine::RenderSystem>();
  const engine::Vec2 screen = cam->screenSize();
  auto free = [&](engine::Vec2 p) {
    return render == nullptr || render->ui().hitTest(p, s.engine.scenes()) == nullptr;
  };
  const engine::Vec3 first = cam->worldToScreenPoint(slot + direction * distance);
  if (free({first.x, first.y})) return engine::Vec2{first.x, first.y};
  for (distance += step;; distance += step) {
    const engine::Vec3 at = cam->worldToScreenPoint(slot + direction * distance);
    if (!onScreen(at, screen)) return std::nullopt;
    if (free({at.x, at.y})) return engine::Vec2{at.x, at.y};
  }
}

}  // namespace automation
