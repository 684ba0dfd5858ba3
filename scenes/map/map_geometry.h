#pragma once

#include "engine/core/vec.h"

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

// The level button's centre on its page: the stone the page's picture places for the level,
// lifted a little because the button's picture holds its stars above the stone.
inline constexpr float kStoneBelowCentre = 14;
engine::Vec2 buttonOnPage(int level);
inline engine::Vec2 buttonInContent(int level) {
  const engine::Vec2 p = buttonOnPage(level);
  return {p.x, p.y + pageCentreY(pageOf(level))};
}

}  // namespace scenes::map
