#pragma once

#include <cmath>

namespace engine {

// A length or coordinate in whole pixels. Values that are not finite, or absurdly large (a
// runaway tween), come out as 0 or at the bounds instead of overflowing an int.
inline int toPixels(float v) {
  if (!std::isfinite(v)) return 0;
  constexpr float kLimit = 1 << 24;
  return int(std::round(v < -kLimit ? -kLimit : v > kLimit ? kLimit : v));
}
inline int floorPixels(float v) { return toPixels(std::floor(v)); }
inline int ceilPixels(float v) { return toPixels(std::ceil(v)); }

// The largest side a picture is rasterised at; bigger drawings scale that up.
constexpr int kMaxRasterSide = 4096;

}  // namespace engine
