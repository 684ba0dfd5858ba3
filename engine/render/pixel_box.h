#pragma once

#include <algorithm>
#include <cmath>

#include "engine/render/pixels.h"

namespace engine {

// A rectangle of whole pixels, [x0, x1) x [y0, y1), origin at the top left; empty when it has no
// area.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  // The pixels a drawing spanning these coordinates may touch: filtering reaches a pixel past
  // the edges.
  static PixelBox around(float minX, float minY, float maxX, float maxY) {
    return {floorPixels(minX) - 1, floorPixels(minY) - 1, ceilPixels(maxX) + 1, ceilPixels(maxY) + 1};
  }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : (long long)(x1 - x0) * (y1 - y0); }
  bool overlaps(const PixelBox& o) const {
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  bool contains(const PixelBox& o) const { return o.empty() || (x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1); }
  PixelBox united(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  PixelBox clipped(const PixelBox& o) const {
    const PixelBox b{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return b.empty() ? PixelBox{} : b;
  }
  bool operator==(const PixelBox&) const = default;
};

}  // namespace engine
