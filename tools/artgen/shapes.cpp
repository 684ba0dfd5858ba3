/*
 * Maps bubble colours to drawing colours and symbols, and supplies the shaded spheres, glass
 * shells, shadows and outlined glyphs that pictures are assembled from. The drawing functions
 * append to the Svg they are given, and later elements cover earlier ones, so call order is layer
 * order. Gradients are created on that same Svg and used through the string it returns. Sizes are
 * mostly fractions of the radius, or unit paths scaled up, so a shape keeps its look at different
 * sizes.
 */
#include "tools/artgen/shapes.h"

#include <cmath>

namespace artgen {

Colour bubbleColour(core::Palette palette, int colour) {
  const core::Rgb c = core::kindColour(palette, colour);
  return {double(c.r), double(c.g), double(c.b)};
}

// Colours count from 1, so 1 gives Heart and 6 gives Moon. Adding 6 before the remainder keeps the
// index from going negative for 0, which wraps to Moon.
Symbol colourSymbol(int colour) {
  static const Symbol symbols[6] = {Symbol::Heart, Symbol::Star,    Symbol::Leaf,
                                    Symbol::Drop,  Symbol::Diamond, Symbol::Moon};
  return symbols[(colour - 1 + 6) % 6];
}

// Paints a round gradient about the origin and lets the group's scale flatten it, so the fade is
// squashed together with the circle. With rx 70 and ry 8 the vertical scale is about 0.114. rx
// must not be 0.
void softShadow(Svg& svg, double cx, double cy, double rx, double ry, double opacity) {
  std::string g = svg.radialUser(
      {{0, Colour{20, 24, 40}, opacity}, {0.55, Colour{20, 24, 40}, opacity * 0.6}, {1, Colour{20, 24, 40}, 0}}, 0, 0,
      rx);
  svg.open(translate(cx, cy) + " " + scale(1, ry / rx));
  svg.add(circle(0, 0, rx, fill(g)));
  svg.close();
}

void sphereBody(Svg& svg, double cx, double cy, double r, Colour base, double rimWidth) {
  std::string body = svg.radialUser({{0, base.lighter(0.55)}, {0.42, base}, {1, base.darker(0.32)}}, cx - 0.32 * r,
                                    cy - 0.36 * r, 1.42 * r);
  // Half the rim is taken off the radius because a stroke straddles its path; the outer edge then
  // lands exactly on r. For r = 10.5 and a rim of 2, that is 9.5 + 1.
  svg.add(circle(cx, cy, r - rimWidth / 2, fillStroke(body, base.darker(0.45), rimWidth)));
  // Light bounced back from below keeps the lower edge from going flat.
  double a0 = rad(15), a1 = rad(105), rr = r * 0.78;
  std::string arc = "M" + num(cx + rr * std::cos(a0)) + "," + num(cy + rr * std::sin(a0)) + " A" + num(rr) + "," +
                    num(rr) + " 0 0 1 " + num(cx + rr * std::cos(a1)) + "," + num(cy + rr * std::sin(a1));
  svg.add(path(arc, stroke(base.lighter(0.45), r * 0.09, 0.5)));
}

void sphereShine(Svg& svg, double cx, double cy, double r, double strength) {
  double hx = cx - 0.34 * r, hy = cy - 0.42 * r;
  // The rotation names the ellipse's own centre; without it the highlight would swing about the
  // picture's origin and leave the sphere.
  svg.add(ellipse(hx, hy, 0.34 * r, 0.19 * r,
                  fill(Colour{255, 255, 255}, 0.85 * strength) + " transform=\"" + rotate(-38, hx, hy) + "\""));
  svg.add(circle(cx + 0.02 * r, cy - 0.62 * r, 0.07 * r, fill(Colour{255, 255, 255}, 0.7 * strength)));
}

void sphere(Svg& svg, double cx, double cy, double r, Colour base) {
  sphereBody(svg, cx, cy, r, base, r * 3.0 / 36.0);
  sphereShine(svg, cx, cy, r);
}

// Glass is faint in the middle and denser at the edge, where opacity is bodyOpacity * 1.6, so
// values above 0.625 would pass 1. Rim, inner line and the two gleams follow on top, the brighter
// gleam at the upper left.
void glassShell(Svg& svg, double cx, double cy, double r, Colour tint, double bodyOpacity) {
  std::string body = svg.radialUser({{0, Colour{255, 255, 255}, bodyOpacity * 0.4},
                                     {0.7, tint.lighter(0.4), bodyOpacity},
                                     {1, tint, bodyOpacity * 1.6}},
                                    cx - 0.3 * r, cy - 0.35 * r, 1.4 * r);
  double w = r * 3.0 / 36.0;
  svg.add(circle(cx, cy, r - w / 2, fill(body)));
  svg.add(circle(cx, cy, r - w / 2, stroke(tint.darker(0.35), w, 0.9)));
  svg.add(circle(cx, cy, r - w * 1.6, stroke(Colour{255, 255, 255}, w * 0.6, 0.35)));
  double a0 = rad(200), a1 = rad(250), rr = r * 0.8;
  std::string arc = "M" + num(cx + rr * std::cos(a0)) + "," + num(cy + rr * std::sin(a0)) + " A" + num(rr) + "," +
                    num(rr) + " 0 0 1 " + num(cx + rr * std::cos(a1)) + "," + num(cy + rr * std::sin(a1));
  svg.add(path(arc, stroke(Colour{255, 255, 255}, r * 0.1, 0.85)));
  svg.add(circle(cx - 0.2 * r, cy - 0.78 * r, 0.06 * r, fill(Colour{255, 255, 255}, 0.9)));
  double b0 = rad(20), b1 = rad(70);
  std::string low = "M" + num(cx + rr * std::cos(b0)) + "," + num(cy + rr * std::sin(b0)) + " A" + num(rr) + "," +
                    num(rr) + " 0 0 1 " + num(cx + rr * std::cos(b1)) + "," + num(cy + rr * std::sin(b1));
  svg.add(path(low, stroke(Colour{255, 255, 255}, r * 0.06, 0.45)));
}

namespace {

// Outlines fit roughly in a box from -1 to 1 about the origin; drawSymbol does the placing and
// sizing.
std::string symbolPath(Symbol s) {
  switch (s) {
    case Symbol::Heart:
      return "M0,0.86 C-0.2,0.68 -1,0.2 -1,-0.32 C-1,-0.78 -0.55,-0.98 -0.26,-0.86 C-0.1,-0.8 0,-0.66 0,-0.56 "
             "C0,-0.66 0.1,-0.8 0.26,-0.86 C0.55,-0.98 1,-0.78 1,-0.32 C1,0.2 0.2,0.68 0,0.86 Z";
    case Symbol::Star: {
      std::string d;
      auto pts = starPoints(0, 0.06, 1.02, 0.47, 5);
      for (size_t i = 0; i < pts.size(); ++i) d += (i == 0 ? "M" : " L") + num(pts[i].first) + "," + num(pts[i].second);
      return d + " Z";
    }
    case Symbol::Leaf: return "M-0.74,0.8 C-0.98,-0.1 -0.35,-0.9 0.9,-0.9 C0.92,0.3 0.12,1 -0.74,0.8 Z";
    case Symbol::Drop:
      return "M0,-1 C0.36,-0.5 0.76,-0.06 0.76,0.34 C0.76,0.78 0.42,1 0,1 C-0.42,1 -0.76,0.78 -0.76,0.34 "
             "C-0.76,-0.06 -0.36,-0.5 0,-1 Z";
    case Symbol::Diamond: return "M-0.98,-0.28 L-0.52,-0.84 L0.52,-0.84 L0.98,-0.28 L0,0.96 Z";
    case Symbol::Moon: return "M0.15,-0.94 A0.95,0.95 0 1 0 0.88,0.37 A0.78,0.78 0 0 1 0.15,-0.94 Z";
  }
  return "";
}

// Inner lines in the same unit box as symbolPath. An empty result tells drawSymbol to add nothing.
std::string symbolDetail(Symbol s) {
  switch (s) {
    case Symbol::Leaf: return "M-0.62,0.66 C-0.2,0.2 0.2,-0.2 0.62,-0.62";
    case Symbol::Diamond: return "M-0.92,-0.28 L0.92,-0.28 M-0.2,-0.84 L-0.34,-0.28 L0,0.84 M0.2,-0.84 L0.34,-0.28";
    default: return "";
  }
}

}  // namespace

void drawSymbol(Svg& svg, Symbol s, double cx, double cy, double size, Colour edge, Colour face, double edgeWidth) {
  double k = size / 2;
  double turn = (s == Symbol::Moon) ? -18 : 0;
  svg.open(translate(cx, cy) + " " + scale(k, k) + (turn != 0 ? " rotate(" + num(turn) + ")" : ""));
  // The group's scale also enlarges strokes, so widths are divided by k first. At size 11, k is
  // 5.5 and an edge of 1.3 becomes about 0.236, drawn as 1.3 again. size must not be 0.
  double w = edgeWidth / k;
  svg.add(path(symbolPath(s), fillStroke(face, edge, w)));
  std::string detail = symbolDetail(s);
  if (!detail.empty()) svg.add(path(detail, stroke(edge, edgeWidth * 0.6 / k, 0.8)));
  svg.close();
}

// Fakes an outlined line with two strokes of one path: the wider one leaves edgeWidth showing on
// both sides of the face.
void edgedStroke(Svg& svg, const std::string& d, Colour face, Colour edge, double weight, double edgeWidth) {
  svg.add(path(d, stroke(edge, weight + 2 * edgeWidth)));
  svg.add(path(d, stroke(face, weight)));
}

void glyphThree(Svg& svg, double cx, double cy, double size, Colour face, Colour edge, double weight) {
  double k = size / 2;  // unit box -1..1
  auto P = [&](double x, double y) { return num(cx + x * k) + "," + num(cy + y * k); };
  // Two bowls joined at (-0.05, -0.02) form a single path, so the edge runs around the figure
  // unbroken.
  std::string d = "M" + P(-0.62, -0.72) + " C" + P(-0.3, -1.02) + " " + P(0.62, -1.02) + " " + P(0.6, -0.46) + " C" +
                  P(0.58, -0.08) + " " + P(0.18, -0.02) + " " + P(-0.05, -0.02) + " C" + P(0.28, -0.02) + " " +
                  P(0.7, 0.08) + " " + P(0.68, 0.46) + " C" + P(0.66, 1.02) + " " + P(-0.3, 1.06) + " " + P(-0.66, 0.7);
  edgedStroke(svg, d, face, edge, weight, 2.2);
}

void glyphPlus(Svg& svg, double cx, double cy, double size, Colour face, Colour edge, double weight) {
  double h = size / 2;
  // Both bars share one path so that the whole edge is painted before the whole face; done bar by
  // bar, the second edge would cut across the first face. The 4.4 is twice the 2.2 edge of
  // glyphThree.
  std::string d = "M" + num(cx - h) + "," + num(cy) + " L" + num(cx + h) + "," + num(cy) + " M" + num(cx) + "," +
                  num(cy - h) + " L" + num(cx) + "," + num(cy + h);
  svg.add(path(d, stroke(edge, weight + 4.4)));
  svg.add(path(d, stroke(face, weight)));
}

// Matches the horizontal bar of glyphPlus at equal size and weight; keep the two in step.
void glyphMinus(Svg& svg, double cx, double cy, double size, Colour face, Colour edge, double weight) {
  double h = size / 2;
  std::string d = "M" + num(cx - h) + "," + num(cy) + " L" + num(cx + h) + "," + num(cy);
  svg.add(path(d, stroke(edge, weight + 4.4)));
  svg.add(path(d, stroke(face, weight)));
}

}  // namespace artgen
