#pragma once

#include <vector>

#include "engine/core/vec.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// The part of a unit square ([0,1] x [0,1], y up) an image filled to `amount` shows, as a convex
// polygon (a fan around its first point for the radial fill). Origins: horizontal 0 left, 1 right;
// vertical 0 bottom, 1 top; radial 0 bottom, 1 right, 2 top, 3 left. Empty when nothing shows.
std::vector<Vec2> fillPolygon(FillMethod method, int origin, float amount, bool clockwise);

}  // namespace engine
