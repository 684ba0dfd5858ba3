/*
 * Computes the pup's outlines as plain geometry: path strings for drawn lines and closed features,
 * and point lists for ears, skull and body. Head features scale with r around the origin (eyes
 * with their own s), while the body parts use fixed coordinates in their box, so the caller has to
 * place the head. Nothing is painted or rotated here, and y grows downwards as in SVG.
 */
#include "tools/common/pup.h"

#include <algorithm>
#include <cmath>

namespace drawing::pup {

namespace {
std::string P(double x, double y) { return pointText(x, y); }
}  // namespace

// Grows in proportion to the head, 3 at r = 40, but stops shrinking at 1.4, which is reached near
// r = 18.7.
double lineWeight(double r) { return std::max(1.4, r * 3.0 / 40.0); }

// Multiplying x offsets and swing by side mirrors one ear into the other. The outline is returned
// unrotated, so the caller must turn it by swing about hinge: on the right, lift 0 gives 12
// degrees and lift 1 gives -58.
Ear earAt(double r, int side, double earLift) {
  const double ax = side * 0.76 * r, ay = -0.5 * r;
  return {{ax, ay},
          -side * (-12 + earLift * 70),
          {{ax - side * 0.2 * r, ay - 0.14 * r},
           {ax + side * 0.34 * r, ay + 0.02 * r},
           {ax + side * 0.52 * r, ay + 0.62 * r},
           {ax + side * 0.3 * r, ay + 1.02 * r},
           {ax - side * 0.02 * r, ay + 0.84 * r},
           {ax - side * 0.12 * r, ay + 0.32 * r}}};
}

std::vector<Pt> skull(double r) {
  std::vector<Pt> out;
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30);
    // A positive sine is the lower half, so the chin ends at 0.86 r and the crown at -0.9 r.
    const double ry = std::sin(a) > 0 ? 0.86 * r : 0.9 * r;
    out.emplace_back(r * std::cos(a), ry * std::sin(a));
  }
  return out;
}

// Shared baseline of the mouth shapes and the tongue; moving it moves them together.
double mouthY(double r) { return 0.42 * r; }

std::string smile(double r) {
  const double my = mouthY(r);
  return "M" + P(-0.24 * r, my) + " Q" + P(-0.12 * r, my + 0.14 * r) + " " + P(0, my) + " Q" +
         P(0.12 * r, my + 0.14 * r) + " " + P(0.24 * r, my);
}

std::string openMouth(double r, double depth) {
  const double my = mouthY(r);
  return "M" + P(-0.26 * r, my - 0.02 * r) + " Q" + P(0, my + 0.06 * r) + " " + P(0.26 * r, my - 0.02 * r) + " Q" +
         P(0.22 * r, my + depth) + " " + P(0, my + depth) + " Q" + P(-0.22 * r, my + depth) + " " +
         P(-0.26 * r, my - 0.02 * r) + " Z";
}

// Needs the same r and depth as openMouth to fit it. With r = 100 and depth = 20 the mouth's floor
// lies at y = 62 and the tongue's tip at 81.
std::string tongueOut(double r, double depth) {
  const double my = mouthY(r);
  return "M" + P(-0.12 * r, my + depth * 0.6) + " L" + P(-0.12 * r, my + depth + 0.12 * r) + " Q" +
         P(0, my + depth + 0.26 * r) + " " + P(0.12 * r, my + depth + 0.12 * r) + " L" + P(0.12 * r, my + depth * 0.6) +
         " Z";
}

std::string frown(double r) {
  const double my = mouthY(r);
  return "M" + P(-0.2 * r, my + 0.14 * r) + " Q" + P(0, my - 0.04 * r) + " " + P(0.2 * r, my + 0.14 * r);
}

std::string nose(double r) {
  return "M" + P(-0.15 * r, 0.2 * r) + " Q" + P(0, 0.12 * r) + " " + P(0.15 * r, 0.2 * r) + " Q" +
         P(0.1 * r, 0.36 * r) + " " + P(0, 0.38 * r) + " Q" + P(-0.1 * r, 0.36 * r) + " " + P(-0.15 * r, 0.2 * r) +
         " Z";
}

std::string closedEye(double x, double y, double s) {
  return "M" + P(x - s, y) + " Q" + P(x, y + s * 0.9) + " " + P(x + s, y);
}

std::string happyEye(double x, double y, double s) {
  return "M" + P(x - s, y + s * 0.35) + " Q" + P(x, y - s * 1.1) + " " + P(x + s, y + s * 0.35);
}

// The outer end sits lower than the inner one: for the left eye the line rises from y - 0.25 s to
// y - 0.95 s, and the right eye mirrors that.
std::string sadLid(double x, double y, double s, bool left) {
  const double dir = left ? -1 : 1;
  return "M" + P(x - s * 1.1, y - s * (0.6 + 0.35 * dir)) + " L" + P(x + s * 1.1, y - s * (0.6 - 0.35 * dir));
}

std::vector<Pt> body() {
  return {{120, 128}, {150, 134}, {166, 168}, {164, 204}, {142, 220},
          {120, 222}, {98, 220},  {76, 204},  {74, 168},  {90, 134}};
}

std::string tail() {
  const double tx = kTailX, ty = kTailY;
  return "M" + P(tx - 6, ty + 6) + " C" + P(tx + 26, ty + 4) + " " + P(tx + 40, ty - 18) + " " + P(tx + 34, ty - 42);
}

std::string collarLine() { return "M" + P(88, 132) + " Q" + P(120, 146) + " " + P(152, 132); }

std::string hindToes(int side) {
  return "M" + P(120 + side * 30, 209) + " L" + P(120 + side * 30, 216) + " M" + P(120 + side * 40, 209) + " L" +
         P(120 + side * 40, 216);
}

// Angle 0 points straight down and positive angles swing outwards on the given side. From (100,
// 150) with side 1, angle 30 and reach 0, the foot lands at (125, 193.3).
Leg leg(double sx, double sy, int side, double angle, double reach) {
  const double len = 50 + reach, a = rad(angle);
  const double ex = sx + side * len * std::sin(a), ey = sy + len * std::cos(a);
  // The control point is the middle of the leg pushed outwards by up to 4, which gives the limb a
  // slight bend.
  const double mx = sx + side * len * 0.5 * std::sin(a) + side * 4 * std::cos(a), my = sy + len * 0.5 * std::cos(a);
  return {"M" + P(sx, sy) + " Q" + P(mx, my) + " " + P(ex, ey), ex, ey};
}

}  // namespace drawing::pup
