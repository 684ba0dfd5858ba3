/*
 * Decides whether a remembered window place is still usable, reads the current one and applies
 * one. Sizes and positions are in SDL's screen coordinates throughout.
 */
#include "engine/render/window_place.h"

namespace engine {
namespace {

// The window's own minimum size (Graphics sets it).
constexpr int kMinW = 120, kMinH = 200;

}  // namespace

bool fitsADisplay(const WindowPlace& place) {
  if (place.w < kMinW || place.h < kMinH) return false;
  const SDL_Point centre{place.x + place.w / 2, place.y + place.h / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    // The centre decides which display counts: on one 1920 wide at x 0, a window 800 wide at x
    // 1600 has its centre at 2000 and fails.
    if (SDL_PointInRect(&centre, &bounds) && place.w <= bounds.w && place.h <= bounds.h) return true;
  }
  return false;
}

std::optional<WindowPlace> windowedPlace(SDL_Window* window) {
  if (window == nullptr) return std::nullopt;
  if ((SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0) return std::nullopt;
  WindowPlace p;
  SDL_GetWindowPosition(window, &p.x, &p.y);
  SDL_GetWindowSize(window, &p.w, &p.h);
  return p;
}

void moveWindowTo(SDL_Window* window, const WindowPlace& place) {
  if (window == nullptr) return;
  SDL_SetWindowSize(window, place.w, place.h);
  SDL_SetWindowPosition(window, place.x, place.y);
}

}  // namespace engine
