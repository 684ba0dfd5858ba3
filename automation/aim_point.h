#pragma once

#include <optional>
#include <vector>

#include "automation/session.h"
#include "engine/core/vec.h"
#include "engine/ui/ui_layout.h"
#include "game/play/bubble_manager.h"

namespace engine {
class Camera;
}

namespace automation {

// Where a finger presses to aim from the firing slot, for the screen as it stands (the HUD is
// laid out once, so many angles cost one layout): on the ray, high enough for the game to take
// it as aiming and clear of the HUD, whose pieces take a press for themselves (the clock of time
// levels covers the flattest aims on the left). A point past the screen edge still aims, as a
// held mouse does, but the search past the HUD stops there. A CommandError when the scene has no
// camera.
class FingerAim {
 public:
  FingerAim(Session& s, const play::BubbleManager& manager);
  // None when no point will do; a CommandError when the angle is out of range.
  std::optional<engine::Vec2> pointFor(float degrees) const;

 private:
  bool free(engine::Vec2 point) const;

  const engine::Camera& camera_;
  engine::Vec3 slot_;
  float lowest_;  // screen height at or below which a press does not aim
  std::vector<engine::UiNode> hud_;
};

}  // namespace automation
