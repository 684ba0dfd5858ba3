/*
 * Stores a window's position and size as four integer settings and puts them back later. The width
 * doubles as the mark of a whole record: it is written last and looked for first. A place found
 * that way is applied only if it fits the displays present now.
 */
#include "game/progress/saved_window_place.h"

#include <optional>
#include <string>

#include "engine/log/log.h"
#include "engine/render/window_place.h"
#include "engine/store/settings_store.h"

namespace progress {
namespace {

constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kW = "window_w";
constexpr const char* kH = "window_h";

std::string describe(const engine::WindowPlace& p) {
  return std::to_string(p.w) + "x" + std::to_string(p.h) + " at " + std::to_string(p.x) + "," + std::to_string(p.y);
}

}  // namespace

bool restoreWindowPlace(SDL_Window* window, engine::SettingsStore& store) {
  if (window == nullptr || !store.hasKey(kW)) return false;
  const engine::WindowPlace place{store.getInt(kX), store.getInt(kY), store.getInt(kW), store.getInt(kH)};
  if (!engine::fitsADisplay(place)) {
    engine::log::warning("the saved window place " + describe(place) +
                         " fits no display now; the window opens centred");
    // The stored numbers are left alone, so the same place can be used again on a run where it
    // does fit.
    return false;
  }
  engine::moveWindowTo(window, place);
  return true;
}

void saveWindowPlace(SDL_Window* window, engine::SettingsStore& store) {
  const std::optional<engine::WindowPlace> place = engine::windowedPlace(window);
  // With no windowed place to store, the four earlier values stay and serve the next restore.
  if (!place) return;
  store.setInt(kX, place->x);
  store.setInt(kY, place->y);
  store.setInt(kH, place->h);
  store.setInt(kW, place->w);  // last: its presence says a whole place was saved
}

}  // namespace progress
