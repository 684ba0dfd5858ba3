/*
 * Finds a level button's centre on its page, turning top-left picture pixels into centre-based
 * units with y upwards.
 */
#include "scenes/map/map_geometry.h"

#include <string>

#include "scenes/common/places.h"

namespace scenes::map {

engine::Vec2 buttonOnPage(int level) {
  const Place stone = place("map_page_" + std::to_string(pageOf(level)), std::to_string(level));
  return {stone.x + stone.w / 2 - kPageW / 2, kPageH / 2 - (stone.y + stone.h / 2) + kStoneBelowCentre};
}

}  // namespace scenes::map
