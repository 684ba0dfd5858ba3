#pragma once

#include <SDL.h>

#include <optional>

namespace engine {

// Where a window is and how large, in the desktop's screen coordinates.
struct WindowPlace {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const WindowPlace&) const = default;
};

// Whether a window at this place would show on a display connected now, at no less than the
// window's minimum size (a monitor unplugged since must not leave it off screen).
bool fitsADisplay(const WindowPlace& place);
// The window's place, unless it is full screen or maximised: the place to come back to is the
// one it had as a window.
std::optional<WindowPlace> windowedPlace(SDL_Window* window);
void moveWindowTo(SDL_Window* window, const WindowPlace& place);

}  // namespace engine
