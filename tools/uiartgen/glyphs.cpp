/*
 * Draws small symbols as vector shapes in two steps: parts() turns a symbol into path strings with
 * stroke widths, and glyph() paints that list twice into the caller's Svg. The first pass lays a
 * wider dark copy of the parts, the second puts the face on top. The path helpers only build
 * strings and share no state, so a new symbol needs just an enum value and a case in parts(). The
 * y axis grows downward, so -90 degrees is the top.
 */
#include "tools/uiartgen/glyphs.h"

#include <cmath>
#include <vector>

namespace uiartgen {
namespace {

struct Part {
  std::string d;
  double stroke;  // 0: a filled shape (corners rounded a little); else a stroke of this width
};

constexpr double kPi = 3.14159265358979;
constexpr double kEdge = 7;    // dark edge on each side, in glyph units
constexpr double kCorner = 6;  // rounding of filled shapes

// Two half turns make the circle, because an SVG arc whose start and end coincide draws nothing.
std::string circlePath(double cx, double cy, double r) {
  PathData d;
  d.M(cx - r, cy).A(r, r, 0, true, false, cx + r, cy).A(r, r, 0, true, false, cx - r, cy).Z();
  return d.str();
}

// The large flag picks the long way round for spans over 180: Retry's -60 to 209 spans 269 and
// needs it, Swap's 190 to 314 spans 124 and does not.
std::string arcPath(double cx, double cy, double r, double fromDeg, double toDeg) {
  const double a0 = fromDeg * kPi / 180, a1 = toDeg * kPi / 180;
  PathData d;
  d.M(cx + r * std::cos(a0), cy + r * std::sin(a0));
  const bool large = std::fabs(toDeg - fromDeg) > 180;
  d.A(r, r, 0, large, toDeg > fromDeg, cx + r * std::cos(a1), cy + r * std::sin(a1));
  return d.str();
}

// An arc with an arrowhead at its end; angles in degrees, growing clockwise on screen.
std::vector<Part> arcArrow(double cx, double cy, double r, double fromDeg, double toDeg, double width) {
  const double a1 = toDeg * kPi / 180;
  const double dir = toDeg > fromDeg ? 1 : -1;
  // dir flips the tangent, so the head points the way the arc is travelled, clockwise or not.
  const double tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir;  // tangent at the end
  const double ex = cx + r * std::cos(a1), ey = cy + r * std::sin(a1);
  // A width of 12 gives a head 24 long and 30 across, its tip 18 past the arc's end and its base 6
  // behind it.
  const double len = width * 2.0, half = width * 1.25;
  const double nx = std::cos(a1), ny = std::sin(a1);  // outward normal
  PathData head;
  head.M(ex + tx * len * 0.75, ey + ty * len * 0.75)
      .L(ex - tx * len * 0.25 + nx * half, ey - ty * len * 0.25 + ny * half)
      .L(ex - tx * len * 0.25 - nx * half, ey - ty * len * 0.25 - ny * half)
      .Z();
  // The shaft stops 6 degrees early so that it ends inside the head and does not poke out near the
  // tip.
  return {{arcPath(cx, cy, r, fromDeg, toDeg - dir * 6), width}, {head.str(), 0}};
}

// An arrowhead with its tip at (x, y), pointing along deg.
std::string arrowHead(double x, double y, double deg, double len) {
  const double a = deg * kPi / 180;
  const double bx = x - len * std::cos(a), by = y - len * std::sin(a);
  // Half the base width: a length of 30 gives 18.6 to either side.
  const double px = -std::sin(a) * len * 0.62, py = std::cos(a) * len * 0.62;
  PathData d;
  d.M(x, y).L(bx + px, by + py).L(bx - px, by - py).Z();
  return d.str();
}

std::string starPath(double cx, double cy, double ro, double ri) {
  PathData d;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting at the top; even ones lie on ro and odd ones on ri,
    // which makes five points.
    const double a = (-90 + i * 36) * kPi / 180;
    const double r = (i % 2 == 0) ? ro : ri;
    if (i == 0) d.M(cx + r * std::cos(a), cy + r * std::sin(a));
    else d.L(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  d.Z();
  return d.str();
}

// A value with no case falls through to the empty list, and glyph() then draws an empty group.
std::vector<Part> parts(Glyph g) {
  switch (g) {
    case Glyph::Play: return {{"M -20 -30 L 32 0 L -20 30 Z", 0}};
    case Glyph::Pause: return {{"M -14 -26 L -14 26", 18}, {"M 14 -26 L 14 26", 18}};
    case Glyph::Home:
      return {{"M -36 -2 L 0 -34 L 36 -2 L 25 -2 L 25 32 L 8 32 L 8 12 L -8 12 L -8 32 L -25 32 L -25 -2 Z", 0}};
    case Glyph::Retry: return arcArrow(0, 2, 25, -60, 215, 12);
    case Glyph::Close: return {{"M -22 -22 L 22 22", 16}, {"M 22 -22 L -22 22", 16}};
    case Glyph::Check: return {{"M -28 2 L -8 22 L 28 -22", 16}};
    case Glyph::Music: {
      PathData beam;
      beam.M(-12, -30).L(28, -38).L(28, -26).L(-12, -18).Z();
      return {{"M -12 -24 L -12 22", 8},
              {"M 28 -32 L 28 14", 8},
              {beam.str(), 0},
              {"M -32 24 A 14 10 -20 1 0 -4 16 A 14 10 -20 1 0 -32 24 Z", 0},
              {"M 8 16 A 14 10 -20 1 0 36 8 A 14 10 -20 1 0 8 16 Z", 0}};
    }
    case Glyph::Sound:
      return {{"M -34 -12 L -18 -12 L 0 -30 L 0 30 L -18 12 L -34 12 Z", 0},
              {arcPath(2, 0, 16, -45, 45), 8},
              {arcPath(2, 0, 30, -45, 45), 8}};
    case Glyph::Slash: return {{"M -32 -32 L 32 32", 12}};
    case Glyph::Share:
      return {{"M -18 0 L 18 -20 M -18 0 L 18 20", 8},
              {circlePath(-20, 0, 11), 0},
              {circlePath(20, -22, 11), 0},
              {circlePath(20, 22, 11), 0}};
    case Glyph::Gear: {
      // The ring covers radii 12.5 to 25.5. The teeth start at 24, inside it, so no gap shows
      // between them.
      std::vector<Part> p{{circlePath(0, 0, 19), 13}};
      for (int i = 0; i < 8; ++i) {
        const double a = i * 45 * kPi / 180;
        PathData d;
        d.M(24 * std::cos(a), 24 * std::sin(a)).L(34 * std::cos(a), 34 * std::sin(a));
        p.push_back({d.str(), 13});
      }
      return p;
    }
    case Glyph::Swap: {
      std::vector<Part> p = arcArrow(0, 0, 26, 190, 320, 10);
      // The second arrow is the first turned by 180 degrees: 190 to 320 becomes 10 to 140.
      for (const Part& q : arcArrow(0, 0, 26, 10, 140, 10)) p.push_back(q);
      return p;
    }
    case Glyph::Plus: return {{"M 0 -26 L 0 26", 16}, {"M -26 0 L 26 0", 16}};
    case Glyph::List:
      return {{circlePath(-26, -20, 6), 0}, {circlePath(-26, 0, 6), 0}, {circlePath(-26, 20, 6), 0},
              {"M -10 -20 L 30 -20", 10},   {"M -10 0 L 30 0", 10},     {"M -10 20 L 30 20", 10}};
    case Glyph::Next: return {{"M -24 -24 L 0 0 L -24 24", 12}, {"M 6 -24 L 30 0 L 6 24", 12}};
    // The shaft ends at -16, inside the head, which reaches from -32 to -2.
    case Glyph::Back: return {{"M 28 0 L -16 0", 14}, {arrowHead(-32, 0, 180, 30), 0}};
    case Glyph::Question:
      return {{"M -16 -14 C -16 -40 20 -40 20 -18 C 20 -4 2 -2 2 14", 13}, {circlePath(2, 31, 8), 0}};
    case Glyph::Heart:
      return {{"M 0 32 C -50 0 -34 -36 -12 -32 C -4 -30 0 -22 0 -18 C 0 -22 4 -30 12 -32 C 34 -36 50 0 0 32 Z", 0}};
    case Glyph::Star: return {{starPath(0, 2, 36, 16), 0}};
    case Glyph::Film: return {{"M -30 -20 L 14 -20 L 14 20 L -30 20 Z", 0}, {"M 18 -4 L 34 -16 L 34 16 L 18 4 Z", 0}};
  }
  return {};
}

}  // namespace

void glyph(Svg& s, Glyph g, double cx, double cy, double size, const Colour& face, const Colour& edgeColour) {
  const std::vector<Part> ps = parts(g);
  // Scaling happens about the origin before the move, so the centre lands on (cx, cy). Edge and
  // corner widths scale too: at size 50 the edge is 3.5 wide.
  s.open(translate(cx, cy) + " " + scale(size / 100.0));
  for (const Part& p : ps) {  // edge pass under everything, so parts join cleanly
    Style st;
    // Stroked parts must have no fill, since SVG fills an open path as if it were closed.
    st.fill = p.stroke > 0 ? "none" : edgeColour.str();
    st.stroke = edgeColour.str();
    // Half of a stroke lies outside the outline, hence twice kEdge. A filled shape gets 20 here
    // and 6 in the face pass, reaching 10 and 3 outward, which leaves 7 of edge showing.
    st.strokeWidth = (p.stroke > 0 ? p.stroke : kCorner) + 2 * kEdge;
    s.path(p.d, st);
  }
  for (const Part& p : ps) {
    Style st;
    st.fill = p.stroke > 0 ? "none" : face.str();
    st.stroke = face.str();
    st.strokeWidth = p.stroke > 0 ? p.stroke : kCorner;
    s.path(p.d, st);
  }
  s.close();
}

void glyphBadge(Svg& s, double cx, double cy, double r, const Colour& base, Glyph g) {
  // The darker disc goes first and sits 0.12 r lower, so only a crescent of it shows below the
  // badge.
  s.circle(cx, cy + r * 0.12, r, fill(base.darker(0.4)));
  s.circle(cx, cy, r, filled(base.str(), look::pal::white, r * 0.14));
  glyph(s, g, cx, cy, r * 1.15, look::pal::white, base.darker(0.55));
}

}  // namespace uiartgen
