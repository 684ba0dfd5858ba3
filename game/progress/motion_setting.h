#pragma once

#include <string_view>

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace progress {

// "Reduce motion", kept with the saved settings (off unless the player turns it on). With it on
// the play has no shakes and no flashes, and its particles and numbers move gently. Effects read
// it each time they start, so a change shows at the next burst.
inline constexpr std::string_view kReduceMotionKey = "ReduceMotion";

// A saved value other than 0 or 1 is logged and repaired (off for a wrong type, the nearest
// bound otherwise).
bool reducesMotion(engine::SettingsStore& store);
// The same from the engine's saved settings.
bool reducesMotion(engine::Engine& engine);
void saveReduceMotion(engine::SettingsStore& store, bool on);

}  // namespace progress
