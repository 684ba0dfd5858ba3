#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// What a key or a gamepad button asks for, whichever key or button it is.
enum class InputAction : std::uint8_t { aimLeft, aimRight, fire, swap, pause, back };

inline constexpr std::array kInputActions = {InputAction::aimLeft, InputAction::aimRight, InputAction::fire,
                                             InputAction::swap,    InputAction::pause,    InputAction::back};

// "aim_left", "aim_right", "fire", "swap", "pause", "back": the names the saved key bindings use.
std::string_view actionName(InputAction action);
std::optional<InputAction> actionFromName(std::string_view name);

// Which hands the player used last, so help texts can show that device's controls.
enum class InputDevice : std::uint8_t { pointer, keyboard, gamepad };

}  // namespace engine
