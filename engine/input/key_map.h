#pragma once

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"

namespace engine {

// Which keys do each action. Every action keeps at least one key and no key does two things,
// so remapping can never lock the player out of firing or going back.
class KeyMap {
 public:
  // The defaults: Left and Right aim, Space or Enter fires, Tab swaps, P pauses, Escape is back.
  KeyMap();

  const std::vector<SDL_Keycode>& keys(InputAction action) const;
  std::optional<InputAction> actionOf(SDL_Keycode key) const;

  // Makes key the action's only key. If another action had it, that action keeps its other
  // keys, or takes this action's old ones when it had no other. False, with the reason, for a
  // key that cannot be bound (the full-screen key, or no key at all); nothing changes then.
  bool bind(InputAction action, SDL_Keycode key, std::string& error);

  // {"aim_left":["Left"],...,"fire":["Space","Return"]} with SDL's key names.
  std::string toJson() const;
  struct Loaded;
  // Reads saved bindings. What cannot be used is left out with an error naming it; an action
  // left without a key takes its default keys, and if those are taken the defaults stand whole.
  static Loaded fromJson(std::string_view text);

  // SDL's key names ("Space", "Left", "A", "Keypad Enter"), for saving and showing.
  static std::string keyName(SDL_Keycode key);
  static std::optional<SDL_Keycode> keyFromName(std::string_view name);
  static bool bindable(SDL_Keycode key);

  bool operator==(const KeyMap&) const = default;

 private:
  std::array<std::vector<SDL_Keycode>, kInputActions.size()> keys_;
};

struct KeyMap::Loaded {
  KeyMap map;
  std::vector<std::string> errors;
};

}  // namespace engine
