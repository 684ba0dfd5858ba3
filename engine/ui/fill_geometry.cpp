/*
 * Builds the visible outline of a partly filled unit square: a plain rectangle for straight fills,
 * or a fan from the centre whose rim follows the square's edge.
 */
#include "engine/ui/fill_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Where a ray from the centre at `degrees` leaves the unit square.
Vec2 edgePoint(float degrees) {
  // Scaling the larger component to 0.5 lands on the border; 45 degrees gives the corner (1, 1).
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  const Vec2 d{std::cos(r), std::sin(r)};
  const float m = std::max(std::fabs(d.x), std::fabs(d.y));
  return Vec2{0.5f, 0.5f} + d * (0.5f / m);
}

}  // namespace

std::vector<Vec2> fillPolygon(FillMethod method, int origin, float amount, bool clockwise) {
  // Written as a negation so that NaN also yields nothing.
  if (!(amount > 0)) return {};
  amount = std::min(amount, 1.0f);
  switch (method) {
    case FillMethod::Horizontal: {
      const float x0 = origin == 1 ? 1 - amount : 0, x1 = origin == 1 ? 1 : amount;
      return {{x0, 0}, {x1, 0}, {x1, 1}, {x0, 1}};
    }
    case FillMethod::Vertical: {
      const float y0 = origin == 1 ? 1 - amount : 0, y1 = origin == 1 ? 1 : amount;
      return {{0, y0}, {1, y0}, {1, y1}, {0, y1}};
    }
    case FillMethod::Radial360: break;
  }
  // A full turn would begin and end at the same rim point, so the whole square is returned
  // instead.
  if (amount >= 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr float kStart[4] = {-90, 0, 90, 180};
  const float start = kStart[std::clamp(origin, 0, 3)];
  const float sweep = (clockwise ? -360.0f : 360.0f) * amount;
  std::vector<Vec2> poly{{0.5f, 0.5f}, edgePoint(start)};
  // The square's corners sit at 45 + 90k degrees; add the ones the sweep passes.
  const float step = clockwise ? -90.0f : 90.0f;
  // First corner in the sweep's direction. Origin 2, clockwise, amount 0.25 runs from 90 to 0
  // degrees and passes 45, giving (0.5, 0.5), (0.5, 1), (1, 1), (1, 0.5).
  float corner =
      clockwise ? std::floor((start - 45) / 90.0f) * 90.0f + 45 : std::ceil((start - 45) / 90.0f) * 90.0f + 45;
  if (corner == start) corner += step;
  for (; clockwise ? corner > start + sweep : corner < start + sweep; corner += step) poly.push_back(edgePoint(corner));
  poly.push_back(edgePoint(start + sweep));
  return poly;
}

}  // namespace engine
