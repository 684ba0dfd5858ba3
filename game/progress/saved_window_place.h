#pragma once

#include <SDL.h>

namespace engine {
class SettingsStore;
}

namespace progress {

// The window opens where the player left it, kept with the saved settings.
// Moves the window to the saved place; false when none was saved or the saved one fits no
// display now (logged, and the window stays where it opened).
bool restoreWindowPlace(SDL_Window* window, engine::SettingsStore& store);
// Keeps the window's place, unless it is full screen or maximised.
void saveWindowPlace(SDL_Window* window, engine::SettingsStore& store);

}  // namespace progress
