#pragma once

#include <optional>

#include "automation/session.h"
#include "engine/core/vec.h"
#include "game/play/bubble_manager.h"

namespace automation {

// Where a finger presses to aim at `degrees` from the firing slot: on the ray, high enough for
// the game to take it as aiming and clear of the HUD, whose pieces take a press for themselves
// (the clock of time levels covers the flattest aims on the left). A point past the screen edge
// still aims, as a held mouse does, but the search past the HUD stops there. None when no point
// will do; a CommandError when the angle is out of range.
std::optional<engine::Vec2> fingerAimPoint(Session& s, const play::BubbleManager& manager, float degrees);

}  // namespace automation
