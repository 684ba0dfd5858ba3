#pragma once

#include "engine/input/key_map.h"

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace progress {

// The player's key bindings live with the rest of the saved progress, as the key map's JSON.
inline constexpr const char* kKeyBindings = "key_bindings";

// The saved bindings, or the defaults when none were saved. Anything unusable in them is logged
// as an error and left out; the saved text itself stays as it was until the player rebinds.
engine::KeyMap loadKeyMap(engine::SettingsStore& store);
void saveKeyMap(engine::SettingsStore& store, const engine::KeyMap& map);

// Gives the engine's input the saved bindings (at start-up).
void applySavedKeyMap(engine::Engine& engine);

}  // namespace progress
