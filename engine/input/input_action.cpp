/*
 * Converts actions to their saved names and back; the switch holds the names, and the reverse
 * lookup tries each listed action against it.
 */
#include "engine/input/input_action.h"

namespace engine {

std::string_view actionName(InputAction action) {
  switch (action) {
    case InputAction::aimLeft: return "aim_left";
    case InputAction::aimRight: return "aim_right";
    case InputAction::fire: return "fire";
    case InputAction::swap: return "swap";
    case InputAction::pause: return "pause";
    case InputAction::back: return "back";
  }
  // Reached only by a value outside the enum.
  return "";
}

std::optional<InputAction> actionFromName(std::string_view name) {
  for (InputAction action : kInputActions)
    if (actionName(action) == name) return action;
  return std::nullopt;
}

}  // namespace engine
