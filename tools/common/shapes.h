#pragma once
// Geometry both generators draw with: smooth curves through points and star outlines.
#include <string>
#include <utility>
#include <vector>

namespace drawing {

using Pt = std::pair<double, double>;
constexpr double kPi = 3.14159265358979;
double rad(double degrees);

std::string pointText(double x, double y);  // "x,y", as path data wants it

// Closed smooth curve through the points (Catmull-Rom turned into cubic Beziers).
std::string smoothClosed(const std::vector<Pt>& points);
// Open smooth curve through the points.
std::string smoothOpen(const std::vector<Pt>& points);

// Polygon star: `points` tips between radius outer and inner, first tip straight up.
std::vector<Pt> starPoints(double cx, double cy, double outer, double inner, int points, double turnDegrees = 0);

}  // namespace drawing
