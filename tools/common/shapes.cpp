/*
 * Turns point lists into SVG path text and builds star outlines, with no state between calls.
 */
#include "tools/common/shapes.h"

#include <cmath>

#include "tools/common/svg.h"

namespace drawing {

double rad(double degrees) { return degrees * kPi / 180; }

std::string pointText(double x, double y) { return num(x) + "," + num(y); }

// A Catmull-Rom tangent is half the distance between a point's neighbours and a Bezier handle a
// third of the tangent, hence the division by 6. Fewer than three points give an empty string.
std::string smoothClosed(const std::vector<Pt>& p) {
  const size_t n = p.size();
  if (n < 3) return "";
  std::string d = "M" + pointText(p[0].first, p[0].second);
  for (size_t i = 0; i < n; ++i) {
    // Adding n first keeps the unsigned index from wrapping below zero at i = 0.
    const Pt& p0 = p[(i + n - 1) % n];
    const Pt& p1 = p[i];
    const Pt& p2 = p[(i + 1) % n];
    const Pt& p3 = p[(i + 2) % n];
    d += " C" + pointText(p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6) + " " +
         pointText(p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6) + " " +
         pointText(p2.first, p2.second);
  }
  return d + " Z";
}

std::string smoothOpen(const std::vector<Pt>& p) {
  const size_t n = p.size();
  if (n < 2) return "";
  std::string d = "M" + pointText(p[0].first, p[0].second);
  for (size_t i = 0; i + 1 < n; ++i) {
    // The ends have no outer neighbour, so the end point stands in for it; two points then give a
    // straight line.
    const Pt& p0 = p[i == 0 ? 0 : i - 1];
    const Pt& p1 = p[i];
    const Pt& p2 = p[i + 1];
    const Pt& p3 = p[i + 2 < n ? i + 2 : n - 1];
    d += " C" + pointText(p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6) + " " +
         pointText(p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6) + " " +
         pointText(p2.first, p2.second);
  }
  return d;
}

std::vector<Pt> starPoints(double cx, double cy, double outer, double inner, int points, double turnDegrees) {
  std::vector<Pt> out;
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Tips and notches alternate every 180 / points degrees, so 36 for a five-pointed star.
    const double a = rad(-90 + turnDegrees + 180.0 * i / points);
    out.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  return out;
}

}  // namespace drawing
