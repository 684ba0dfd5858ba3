#pragma once

#include "engine/core/vec.h"
#include "scenes/map/stone_places.h"

namespace scenes::map {

// The map content: twenty 720 x 1280 pages stacked from level 1 at the bottom, centred on the
// content's origin. Everything under the content is centre-anchored, so positions add up.
inline constexpr int kPages = 20;
inline constexpr int kLevelsPerPage = 10;
inline constexpr float kPageW = 720, kPageH = 1280;
inline constexpr float kContentH = kPages * kPageH;

// Centre of page p (0 at the bottom) in the content. The pages sit a little low in it, so the
// last levels clear the top bar at the upper scroll bound.
inline constexpr float kPagesLower = 80;
inline constexpr float pageCentreY(int page) {
  return (static_cast<float>(page) - (kPages - 1) / 2.0f) * kPageH - kPagesLower;
}
inline constexpr int pageOf(int level) { return (level - 1) / kLevelsPerPage; }

// The level button's centre on its page: the stone of the art, lifted a little because the
// button's picture holds its stars above the stone.
inline constexpr float kStoneBelowCentre = 14;
inline engine::Vec2 buttonOnPage(int level) {
  const StonePlace& s = kStones[static_cast<std::size_t>(level - 1)];
  return {s.x - kPageW / 2, kPageH / 2 - s.y + kStoneBelowCentre};
}
inline engine::Vec2 buttonInContent(int level) {
  const engine::Vec2 p = buttonOnPage(level);
  return {p.x, p.y + pageCentreY(pageOf(level))};
}

}  // namespace scenes::map
