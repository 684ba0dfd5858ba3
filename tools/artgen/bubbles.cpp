// Every board and shooter bubble, in a 72 x 72 box (r = 36), named after its sprite field.
#include "tools/artgen/art.h"
#include "tools/artgen/figures.h"

#include <cmath>
#include <tuple>

namespace artgen {
namespace {

// Draws bubble pictures, mostly by layering shapes from back to front in an Svg that a small
// builder returns. Builders that take a palette go through writeKindBubbles, which runs once per
// palette, while the others have fixed colours and are written once by writeBubbles. Parts that
// recur or need scaling, such as the bomb, bolt, mini bubble and snowflake, are helpers placed by
// centre and size. Because later shapes cover earlier ones, the order of the add and draw calls
// decides what seems to lie inside, on or in front of a bubble.
const Colour kWhite{255, 255, 255};
constexpr double C = 36;  // centre
constexpr double R = 35;  // outer edge of the rim, a unit inside the box

Svg colourBubble(core::Palette palette, int colour) {
  Svg svg(72, 72);
  Colour base = bubbleColour(palette, colour);
  if (palette == core::Palette::HighContrast) {
    // Heavier outlines, so each bubble and its symbol stand off the sky and their neighbours.
    sphereBody(svg, C, C, R, base, 5);
    sphereShine(svg, C, C, R, 0.8);
    // The symbol is drawn after the shine, so the highlight cannot wash it out. It sits 1.5 below
    // the centre, as in the other palettes.
    drawSymbol(svg, colourSymbol(colour), C, C + 1.5, 34, base.darker(0.8), kWhite, 3.8);
  } else {
    sphere(svg, C, C, R, base);
    drawSymbol(svg, colourSymbol(colour), C, C + 1.5, 34, base.darker(0.6));
  }
  return svg;
}

Svg coveredBubble(core::Palette palette, int colour) {
  Svg svg(72, 72);
  Colour base = bubbleColour(palette, colour);
  // The bubble inside has radius 31 instead of 35, and its symbol size 28 instead of 34, which
  // leaves room at the rim for the cover's band.
  sphere(svg, C, C, 31, base);
  drawSymbol(svg, colourSymbol(colour), C, C + 1, 28, base.darker(0.6));
  // The shell: translucent, frosty, with two seams so it reads as a cover to crack.
  glassShell(svg, C, C, R, Colour::hex(0x8fa9bd), 0.32);
  // A bright band between dark lines and bolted frost bars: a cover reads by its pattern, so it
  // stands out from a bare bubble in grey too and whatever the colour beneath.
  const Colour frame = Colour::hex(0x2e4456);
  // Both strokes are centred on radius 32.2. The dark one covers 29 to 35.4 and the bright one
  // 30.5 to 33.9, leaving a dark line of 1.5 on either side. The outermost 35.4 still fits the
  // box's 36.
  svg.add(circle(C, C, 32.2, stroke(frame, 6.4)));
  svg.add(circle(C, C, 32.2, stroke(Colour::hex(0xeef6fb), 3.4)));
  for (double a : {-45.0, 135.0}) {
    // The middle of a bar, 26 from the centre at the upper right or lower left. Adding 90 degrees
    // to the angle lays the bar across the radius: the upper one runs from about (49.4, 12.7) to
    // (59.3, 22.6).
    const double x = C + 26 * std::cos(rad(a)), y = C + 26 * std::sin(rad(a));
    const double dx = 7 * std::cos(rad(a + 90)), dy = 7 * std::sin(rad(a + 90));
    edgedStroke(svg, "M" + num(x - dx) + "," + num(y - dy) + " L" + num(x + dx) + "," + num(y + dy), kWhite, frame, 3.2,
                1.5);
  }
  for (auto [x, y] : std::vector<Pt>{{13, 36}, {59, 36}, {36, 13}, {36, 59}}) {
    svg.add(circle(x, y, 2.6, fillStroke(Colour::hex(0xdfe9f1), frame, 1.4)));
  }
  return svg;
}

Svg cleanBall() {
  Svg svg(72, 72);
  Colour base = Colour::hex(0xBFEAF5);
  sphere(svg, C, C, R, base);
  Colour edge = Colour::hex(0x2a7f96);
  // An upward arrow: the clean ball sweeps the column above it.
  std::string shaft = "M36,56 L36,26";
  // The arrow takes four layers: dark shaft, outlined head, white shaft, white head. The white
  // layers come last so that no outline is left crossing the join between shaft and head.
  svg.add(path(shaft, stroke(edge, 11)));
  svg.add(polygon({{36, 11}, {50, 29}, {22, 29}}, fillStroke(kWhite, edge, 2.6)));
  svg.add(path(shaft, stroke(kWhite, 6)));
  svg.add(polygon({{36, 15}, {46, 27.5}, {26, 27.5}}, fill(kWhite)));
  for (auto [x, y, s] : std::vector<std::tuple<double, double, double>>{{18, 46, 7}, {54, 44, 6}, {55, 58, 4}}) {
    auto pts = starPoints(x, y, s, s * 0.32, 4);
    svg.add(polygon(pts, fillStroke(kWhite, edge, 1.4)));
  }
  return svg;
}

Svg colourBall(core::Palette palette) {
  Svg svg(72, 72);
  // A stroke spreads half its width to either side of its path, so the rim of width 3 drawn at
  // this radius ends exactly at R.
  double r = R - 1.5;
  for (int i = 0; i < 6; ++i) {
    // Wedges start at the top and go clockwise, y growing downwards. The first runs from (36, 2.5)
    // to about (65, 19.3).
    double a0 = rad(-90 + 60.0 * i), a1 = rad(-90 + 60.0 * (i + 1));
    // The arc flags 0 0 1 pick the short arc, turning clockwise; a 60 degree wedge never needs the
    // long one.
    std::string d = "M36,36 L" + num(C + r * std::cos(a0)) + "," + num(C + r * std::sin(a0)) + " A" + num(r) + "," +
                    num(r) + " 0 0 1 " + num(C + r * std::cos(a1)) + "," + num(C + r * std::sin(a1)) + " Z";
    // Colour kinds are numbered from 1, hence i + 1.
    svg.add(path(d, fill(bubbleColour(palette, i + 1))));
  }
  // Shade the wedges into one sphere.
  std::string shade = svg.radialUser(
      {{0, kWhite, 0.55}, {0.45, kWhite, 0}, {0.8, Colour{20, 10, 40}, 0.15}, {1, Colour{20, 10, 40}, 0.45}}, C - 11,
      C - 13, 52);
  svg.add(circle(C, C, r, fill(shade)));
  // Drawn over the wedges and their shading, so it hides the outer edges of both.
  svg.add(circle(C, C, r, stroke(Colour::hex(0x3d2f52), 3)));
  sphereShine(svg, C, C, R);
  auto star = starPoints(C, C + 1.5, 15, 7, 5);
  svg.add(polygon(star, fillStroke(kWhite, Colour::hex(0x3d2f52), 2.6)));
  return svg;
}

// Positions, sizes and line widths scale with r, so the same drawing serves the large shot at 25
// and the small bomb at 10.5. The fuse goes in before the body and cap, which cover its lower end.
void bombGlyph(Svg& svg, double cx, double cy, double r, bool withSpark) {
  Colour body = Colour::hex(0x394150);
  std::string g = svg.radialUser({{0, Colour::hex(0x7a8596)}, {0.45, body}, {1, Colour::hex(0x1b1f27)}}, cx - 0.35 * r,
                                 cy - 0.4 * r, 1.4 * r);
  // Outline width, 3 units at a radius of 27. At 25 it is about 2.8 and at 10.5 about 1.2.
  double w = r * 3 / 27;
  // Fuse from the cap to the spark.
  double capX = cx + 0.55 * r, capY = cy - 0.72 * r;
  std::string fuse = "M" + num(capX) + "," + num(capY) + " C" + num(capX + 0.2 * r) + "," + num(capY - 0.35 * r) + " " +
                     num(capX + 0.55 * r) + "," + num(capY - 0.3 * r) + " " + num(capX + 0.62 * r) + "," +
                     num(capY - 0.62 * r);
  // A wide dark stroke under one half as wide gives the cord an outline.
  svg.add(path(fuse, stroke(Colour::hex(0x4a3520), w * 2.2)));
  svg.add(path(fuse, stroke(Colour::hex(0xc9a06a), w * 1.1)));
  // Pulled in by half the outline, so the bomb's outer edge lies exactly at r.
  svg.add(circle(cx, cy, r - w / 2, fillStroke(g, Colour::hex(0x12151b), w)));
  // Turned about the cap's anchor to line up with the radius through it: atan(0.55 / 0.72) is
  // about 37 degrees.
  svg.add(rect(capX - 0.22 * r, capY - 0.12 * r, 0.44 * r, 0.3 * r, 0.08 * r,
               fillStroke(Colour::hex(0x8c96a6), Colour::hex(0x12151b), w * 0.8) + " transform=\"" +
                   rotate(38, capX, capY) + "\""));
  sphereShine(svg, cx, cy, r, 0.8);
  if (withSpark) {
    // Must equal the end point of the fuse curve above, or the spark comes loose from the cord.
    double sx = capX + 0.62 * r, sy = capY - 0.62 * r;
    auto outer = starPoints(sx, sy, 0.34 * r, 0.14 * r, 8, 10);
    svg.add(polygon(outer, fillStroke(Colour::hex(0xFFB12B), Colour::hex(0xB5400A), w * 0.7)));
    svg.add(circle(sx, sy, 0.12 * r, fill(Colour::hex(0xFFF4B0))));
  }
}

Svg bombShot() {
  Svg svg(72, 72);
  // The body is set low and left to leave room for the spark. With r = 25 the spark is centred at
  // (60.25, 11.5) and its 8.5 points reach about 68.8 across and 3 from the top.
  bombGlyph(svg, 31, 45, 25, true);
  return svg;
}

// The corners are given for a bolt of half height 1 around the origin, then scaled by s and moved
// to (cx, cy). Size 24 at y = 37.5 therefore reaches from 13.5 to 61.5.
std::string boltPath(double cx, double cy, double s) {
  auto P = [&](double x, double y) { return num(cx + x * s) + "," + num(cy + y * s); };
  return "M" + P(0.18, -1) + " L" + P(-0.52, 0.12) + " L" + P(-0.04, 0.12) + " L" + P(-0.2, 1) + " L" + P(0.54, -0.18) +
         " L" + P(0.06, -0.18) + " L" + P(0.3, -1) + " Z";
}

Svg lightningShot() {
  Svg svg(72, 72);
  Colour base = Colour::hex(0x5a49c8);
  sphere(svg, C, C, R, base);
  std::string glow = svg.radialUser({{0, Colour::hex(0xfff7a8), 0.85}, {1, Colour::hex(0xfff7a8), 0}}, C, C + 2, 26);
  // The glow lies between the ball and the bolt and fades to nothing at its own radius, so its
  // circle shows no edge.
  svg.add(circle(C, C + 2, 26, fill(glow)));
  svg.add(path(boltPath(C, C + 1.5, 24), fillStroke(Colour::hex(0xFFDC3A), Colour::hex(0x6b4a00), 2.6)));
  return svg;
}

Svg stone() {
  Svg svg(72, 72);
  std::vector<Pt> pts;
  // Slightly uneven radii, one per 36 degrees, keep the outline from being a plain circle. The
  // largest, 33.8, plus half the 3-wide outline makes 35.3, inside the box's 36.
  const double radii[10] = {33.5, 32, 33.8, 32.6, 33.2, 31.8, 33.6, 32.4, 33.4, 32.2};
  for (int i = 0; i < 10; ++i) {
    double a = rad(-90 + 36.0 * i);
    pts.emplace_back(C + radii[i] * std::cos(a), C + 0.5 + radii[i] * std::sin(a));
  }
  Colour base = Colour::hex(0x8e959e);
  std::string g = svg.radialUser({{0, base.lighter(0.45)}, {0.45, base}, {1, base.darker(0.35)}}, C - 11, C - 12, 50);
  svg.add(path(smoothClosed(pts), fillStroke(g, base.darker(0.5), 3)));
  Colour crack = base.darker(0.55);
  svg.add(path("M20,17 L27,27 L24,35 L31,43", stroke(crack, 2.2)));
  // Starts at (27, 27), a corner of the crack above, so the two join into one branching crack. The
  // second pair joins the same way at (45, 47).
  svg.add(path("M27,27 L35,25", stroke(crack, 1.6)));
  svg.add(path("M52,40 L45,47 L48,56", stroke(crack, 2.2)));
  svg.add(path("M45,47 L38,49", stroke(crack, 1.6)));
  for (auto [x, y, r] :
       std::vector<std::tuple<double, double, double>>{{46, 20, 2.2}, {52, 27, 1.5}, {20, 50, 1.8}, {30, 58, 1.3}}) {
    svg.add(circle(x, y, r, fill(base.darker(0.25), 0.8)));
  }
  svg.add(ellipse(24, 21, 8, 4.5, fill(kWhite, 0.45) + " transform=\"" + rotate(-35, 24, 21) + "\""));
  return svg;
}

Svg mossStone() {
  Svg svg(72, 72);
  std::vector<Pt> pts;
  for (int i = 0; i < 6; ++i) {
    double a = rad(-90 + 60.0 * i);
    pts.emplace_back(C + 33 * std::cos(a), C + 33 * std::sin(a));
    double b = rad(-60 + 60.0 * i);
    pts.emplace_back(C + 30.5 * std::cos(b), C + 30.5 * std::sin(b));
  }
  Colour base = Colour::hex(0x6f7b8a);
  std::string g = svg.linearUser({{0, base.lighter(0.35)}, {0.55, base}, {1, base.darker(0.35)}}, 0, 4, 0, 68);
  std::string d;
  for (int i = 0; i < 6; ++i) {
    double a = rad(-90 + 60.0 * i);
    // The first corner opens the path at (36, 3.5) and the others continue it. Straight sides set
    // this block apart from the rounded outline of stone().
    d += (i == 0 ? "M" : " L") + num(C + 32.5 * std::cos(a)) + "," + num(C + 32.5 * std::sin(a));
  }
  d += " Z";
  svg.add(path(d, fillStroke(g, base.darker(0.5), 3) + " stroke-linejoin=\"round\""));
  // A bevel: the upper faces lighter.
  svg.add(path("M36,12 L57,24 L57,46 L36,58 L15,46 L15,24 Z", fill(base.lighter(0.15), 0.55)));
  // Traces the same hexagon as the bevel fill before it, so the two have to be changed together.
  svg.add(path("M36,12 L57,24 L57,46 L36,58 L15,46 L15,24 Z", stroke(base.darker(0.35), 1.6, 0.7)));
  // Moss on top.
  Colour moss = Colour::hex(0x6aa84f);
  // Laid over the block and its bevel, so it hides their top corner.
  svg.add(
      path("M11,19 C18,12 27,8 36,6 C46,8 54,12 61,19 C56,22 52,19 48,22 C44,18 40,21 36,18 C32,22 27,17 23,21 "
           "C19,18 15,22 11,19 Z",
           fillStroke(moss, moss.darker(0.45), 1.8)));
  svg.add(path("M36,28 L32,36 L38,42 L34,50", stroke(base.darker(0.6), 2)));
  svg.add(path("M38,42 L45,44", stroke(base.darker(0.6), 1.5)));
  return svg;
}

Svg vortexFrame(int frame, int frames) {
  Svg svg(72, 72);
  Colour base = Colour::hex(0x3b2a7a);
  std::string g =
      svg.radialUser({{0, Colour::hex(0x120a2e)}, {0.35, Colour::hex(0x2a1c63)}, {1, Colour::hex(0x6b56d6)}}, C, C, 36);
  svg.add(circle(C, C, R - 1.5, fillStroke(g, base.darker(0.4), 3)));
  // 120.0 makes the division floating point. Frame 3 of 12 turns the arms 30 degrees and frame 11
  // turns them 110, so the next step of 10 lands on a picture equal to frame 0. `frames` must not
  // be 0.
  double turn = 120.0 * frame / frames;  // three arms: a third of a turn loops
  for (int arm = 0; arm < 3; ++arm) {
    std::vector<Pt> pts;
    for (int k = 0; k <= 10; ++k) {
      double t = k / 10.0;
      // Along an arm t goes from 0 to 1 while the angle sweeps 250 degrees and the radius grows
      // from 3 to 30, giving a spiral. Arms start 120 degrees apart.
      double a = rad(turn + arm * 120 + t * 250);
      double rr = 3 + t * 27;
      pts.emplace_back(C + rr * std::cos(a), C + rr * std::sin(a));
    }
    std::string d = smoothOpen(pts);
    // A wide faint stroke under a narrow bright one makes the arm glow.
    svg.add(path(d, stroke(Colour::hex(0xb9a8ff), 6.5, 0.55)));
    svg.add(path(d, stroke(Colour::hex(0xf3efff), 2.6, 0.9)));
  }
  // Covers the inner ends of the arms, which begin at radius 3. The shine after it does not depend
  // on the frame, so the light stays still while the arms turn.
  svg.add(circle(C, C, 5, fill(Colour::hex(0x0b0620))));
  sphereShine(svg, C, C, R, 0.7);
  return svg;
}

Svg colourChanger(core::Palette palette) {
  Svg svg(72, 72);
  Colour base = Colour::hex(0xe9e4f2);
  sphere(svg, C, C, R, base);
  for (int i = 0; i < 6; ++i) {
    double a = rad(-90 + 60.0 * i);
    Colour c = bubbleColour(palette, i + 1);
    // The six dots use the palette's kinds 1 to 6, clockwise from the top, in the same order as
    // the wedges of colourBall().
    svg.add(circle(C + 20 * std::cos(a), C + 1 + 20 * std::sin(a), 6.5, fillStroke(c, c.darker(0.5), 1.8)));
  }
  // Two arrows chasing each other: it turns into the colour that bursts beside it.
  Colour edge = Colour::hex(0x4b3f63);
  for (int k = 0; k < 2; ++k) {
    // Each arrow is a 120 degree arc, the second half a turn after the first: 200 to 320, then 380
    // to 500 degrees.
    double a0 = rad(200 + 180 * k), a1 = rad(320 + 180 * k);
    double rr = 9;
    std::string d = "M" + num(C + rr * std::cos(a0)) + "," + num(C + 1 + rr * std::sin(a0)) + " A" + num(rr) + "," +
                    num(rr) + " 0 0 1 " + num(C + rr * std::cos(a1)) + "," + num(C + 1 + rr * std::sin(a1));
    svg.add(path(d, stroke(edge, 7)));
    svg.add(path(d, stroke(kWhite, 3.2)));
    double hx = C + rr * std::cos(a1), hy = C + 1 + rr * std::sin(a1);
    // Angles grow clockwise on screen, so a quarter turn past the radius is the direction of
    // travel where the arc ends.
    double ta = a1 + rad(90);
    // The tip lies 6 ahead along that direction and the base 5 to either side along the radius.
    // The first arc ends near (42.9, 31.2), which puts its tip near (46.8, 35.8).
    std::vector<Pt> head = {{hx + 6 * std::cos(ta), hy + 6 * std::sin(ta)},
                            {hx + 5 * std::cos(a1), hy + 5 * std::sin(a1)},
                            {hx - 5 * std::cos(a1), hy - 5 * std::sin(a1)}};
    svg.add(polygon(head, fillStroke(kWhite, edge, 1.8)));
  }
  return svg;
}

Svg bombBubble() {
  Svg svg(72, 72);
  Colour base = Colour::hex(0x4a3f4f);
  sphere(svg, C, C, R, base);
  auto burst = starPoints(C, C + 1, 27, 17, 10, 9);
  svg.add(polygon(burst, fillStroke(Colour::hex(0xFF8A1F), Colour::hex(0x8a2c00), 2.2)));
  // Same centre and point count as the burst beneath but smaller, so an orange border remains
  // around the yellow.
  auto inner = starPoints(C, C + 1, 20, 13, 10, 9);
  svg.add(polygon(inner, fill(Colour::hex(0xFFD04A))));
  bombGlyph(svg, C - 1.5, C + 3.5, 10.5, true);
  // A second shine over the finished picture makes the burst and bomb look as if they were inside
  // the ball.
  sphereShine(svg, C, C, R, 0.6);
  return svg;
}

Svg rowLightning() {
  Svg svg(72, 72);
  Colour base = Colour::hex(0x27407f);
  sphere(svg, C, C, R, base);
  Colour bolt = Colour::hex(0xFFDC3A), edge = Colour::hex(0x5c3f00);
  // A bolt lying along the row, with arrowheads at both ends.
  svg.add(polygon({{7, 36},
                   {16, 27},
                   {16, 32},
                   {30, 29},
                   {38, 37},
                   {52, 31},
                   {52, 26},
                   {65, 36},
                   {52, 46},
                   {52, 41},
                   {40, 45},
                   {32, 38},
                   {17, 41},
                   {16, 45}},
                  fillStroke(bolt, edge, 2.4)));
  // A thin light streak that keeps within the bolt's body, clear of its outline.
  svg.add(path("M20,36 L30,34 L37,41 L50,36", stroke(kWhite, 1.6, 0.8)));
  return svg;
}

void miniBubble(Svg& svg, double x, double y, double r) {
  std::string g =
      svg.radialUser({{0, kWhite, 0.95}, {0.5, Colour::hex(0xc9f1ff), 0.7}, {1, Colour::hex(0x5cc1e0), 0.9}},
                     x - 0.35 * r, y - 0.4 * r, 1.3 * r);
  svg.add(circle(x, y, r, fillStroke(g, Colour::hex(0x2f7f9c), 1.6)));
  svg.add(circle(x - 0.35 * r, y - 0.35 * r, 0.28 * r, fill(kWhite, 0.95)));
}

Svg bubbleBall() {
  Svg svg(72, 72);
  // The whole orbit goes in before the ball, which then hides its middle. The front half is drawn
  // again later with the same 31 by 12 radii and -25 degree tilt, so the two must be kept in step.
  svg.add(ellipse(C, C, 31, 12, stroke(Colour::hex(0xffffff), 2, 0.6) + " transform=\"" + rotate(-25, C, C) + "\""));
  Colour tint = Colour::hex(0x4fb6d8);
  sphere(svg, C, C, 24, tint);
  svg.add(circle(C, C + 1, 9.5, fillStroke(Colour::hex(0xdff6ff), tint.darker(0.5), 2.2)));
  svg.add(circle(C - 3, C - 2, 3, fill(kWhite)));
  // The front half of the orbit passes over the bubble.
  svg.add(path("M-31,0 A31,12 0 0 0 31,0",
               stroke(kWhite, 2.2, 0.9) + " transform=\"" + translate(C, C) + " rotate(-25)\""));
  // The first two small bubbles lie close to the tilted long axis of the orbit: (62, 24) is 26
  // right and 12 up from the centre, about 25 degrees. They come last so that they cover the orbit
  // line.
  miniBubble(svg, 9.5, 47, 7);
  miniBubble(svg, 62, 24, 7.5);
  miniBubble(svg, 55, 58, 5.5);
  miniBubble(svg, 17, 14, 5);
  return svg;
}

Svg iceCube() {
  Svg svg(72, 72);
  Colour edge = Colour::hex(0x3f7fa8);
  // The three faces meet at (36, 34). The left and right faces share that corner and (36, 66)
  // below it, and the right one is darker, as if lit from the left.
  svg.add(polygon({{36, 6}, {64, 20}, {36, 34}, {8, 20}}, fillStroke(Colour::hex(0xeefaff), edge, 3)));
  std::string left = svg.linearUser({{0, Colour::hex(0xbfe6fa)}, {1, Colour::hex(0x8ccbed)}}, 8, 20, 36, 66);
  std::string right = svg.linearUser({{0, Colour::hex(0xa8dcf6)}, {1, Colour::hex(0x6cb4df)}}, 64, 20, 36, 66);
  svg.add(polygon({{8, 20}, {36, 34}, {36, 66}, {8, 52}}, fillStroke(left, edge, 3)));
  svg.add(polygon({{64, 20}, {36, 34}, {36, 66}, {64, 52}}, fillStroke(right, edge, 3)));
  svg.add(path("M14,28 L14,44 M18,30 L18,38", stroke(kWhite, 2.4, 0.75)));
  svg.add(path("M44,44 L56,38", stroke(kWhite, 2, 0.5)));
  svg.add(path("M22,17 L36,11 L44,15", stroke(kWhite, 2.2, 0.9)));
  auto glint = starPoints(52, 17, 9, 2.6, 4);
  svg.add(polygon(glint, fill(kWhite)));
  return svg;
}

// Gathers the six arms and their twigs into one path and strokes it twice, wide in the edge colour
// and then narrow in the face colour. Stroking arm by arm would let one arm's edge cut across
// another's face. At r = 19 the widths are 5.7 and about 2.7, leaving an edge of about 1.5.
void snowflake(Svg& svg, double cx, double cy, double r, Colour face, Colour edge) {
  std::string d;
  for (int i = 0; i < 6; ++i) {
    double a = rad(-90 + 60.0 * i);
    double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
    d += "M" + num(cx) + "," + num(cy) + " L" + num(ex) + "," + num(ey) + " ";
    double bx = cx + 0.58 * r * std::cos(a), by = cy + 0.58 * r * std::sin(a);
    // Two twigs leave the arm 58% of the way out, 42 degrees to either side, each 0.36 r long.
    for (int s : {-1, 1}) {
      double b = a + s * rad(42);
      d += "M" + num(bx) + "," + num(by) + " L" + num(bx + 0.36 * r * std::cos(b)) + "," +
           num(by + 0.36 * r * std::sin(b)) + " ";
    }
  }
  svg.add(path(d, stroke(edge, r * 0.3)));
  svg.add(path(d, stroke(face, r * 0.14)));
}

// Both states share the same ball, with the cracks and chips added on top, so the picture does not
// shift when one replaces the other.
Svg snow(bool cracked) {
  Svg svg(72, 72);
  Colour base = Colour::hex(0xeef4fa);
  sphereBody(svg, C, C, R, base, 3);
  // Fluffy rim bumps make it a snowball, not a pearl.
  for (int i = 0; i < 12; ++i) {
    double a = rad(i * 30 + 15);
    // Bumps of radius 5 centred 30 out reach just to R, so the ball keeps its size.
    svg.add(circle(C + 30 * std::cos(a), C + 30 * std::sin(a), 5, fill(kWhite, 0.55)));
  }
  snowflake(svg, C, C + 1, 19, kWhite, Colour::hex(0x5f8fb8));
  sphereShine(svg, C, C, R, 0.7);
  if (cracked) {
    Colour crack = Colour::hex(0x4d6f8f);
    svg.add(path("M36,4 L32,16 L39,24 L33,33", stroke(crack, 2.6)));
    svg.add(path("M64,42 L53,44 L48,53 L38,55", stroke(crack, 2.6)));
    svg.add(path("M8,44 L18,42 L22,50", stroke(crack, 2.2)));
    svg.add(path("M39,24 L47,22", stroke(crack, 1.8)));
    // Chips knocked off the edge.
    svg.add(path("M58,10 L66,18 L60,20 Z", fillStroke(Colour::hex(0xc9d9e8), crack, 1.6)));
    svg.add(path("M6,28 L12,24 L13,32 Z", fillStroke(Colour::hex(0xc9d9e8), crack, 1.6)));
  }
  return svg;
}

Svg shotToken(bool plus) {
  Svg svg(72, 72);
  // +3 is a light coin with a notched rim, -3 a dark one with a smooth rim: they differ in
  // lightness and outline, not just by the sign.
  Colour base = plus ? Colour::hex(0x8fdc5c) : Colour::hex(0x9e1b2c);
  // The light coin needs a stronger darkening than the dark one for its edge to stand out.
  Colour edge = base.darker(plus ? 0.7 : 0.5);
  std::string g = svg.radialUser({{0, base.lighter(0.45)}, {0.45, base}, {1, base.darker(0.3)}}, C - 10, C - 12, 52);
  if (plus) {
    std::vector<Pt> rim;
    for (int i = 0; i < 24; ++i) {
      double a = rad(i * 15);
      // Points every 15 degrees alternate between radius 34 and 30.5, which gives 12 notches. Half
      // of the 3-wide outline brings the tips to 35.5, still within the box.
      double rr = (i % 2 == 0) ? 34 : 30.5;
      rim.emplace_back(C + rr * std::cos(a), C + rr * std::sin(a));
    }
    svg.add(path(smoothClosed(rim), fillStroke(g, edge, 3)));
  } else {
    svg.add(circle(C, C, 32.5, fillStroke(g, edge, 3)));
    svg.add(circle(C, C, 28.5, stroke(base.lighter(0.45), 2, 0.9) + " stroke-dasharray=\"4 3\""));
  }
  svg.add(circle(C, C, 25, stroke(base.lighter(0.5), 2.4, 0.8)));
  // Covers 26.3 to 27.7, just outside the light ring, which covers 23.8 to 26.2. The two therefore
  // read as one raised edge.
  svg.add(circle(C, C, 27, stroke(edge, 1.4, 0.6)));
  if (plus) {
    glyphPlus(svg, 22.5, 36, 14, kWhite, edge, 5.2);
  } else {
    glyphMinus(svg, 22.5, 36, 14, kWhite, edge, 5.2);
  }
  glyphThree(svg, 45, 36, 26, kWhite, edge, 5.2);
  svg.add(ellipse(24, 17, 9, 4, fill(kWhite, 0.5) + " transform=\"" + rotate(-30, 24, 17) + "\""));
  return svg;
}

Svg trappedPuppy() {
  Svg svg(72, 72);
  std::string inside = svg.radialUser({{0, Colour::hex(0xe6f6ff)}, {1, Colour::hex(0xa9d8f0)}}, C, C, 36);
  // The pale backing goes in first and the glass shell last, so the puppy appears enclosed between
  // them. Fields of the pose not set below keep their defaults.
  svg.add(circle(C, C, R - 1.5, fill(inside)));
  HeadPose head;
  head.cx = C;
  head.cy = C + 1;
  head.r = 19;
  head.tilt = -8;
  head.earLift = 0.1;
  head.eyes = Eyes::Wide;
  head.mouth = Mouth::Small;
  head.lookY = -0.3;
  drawPupHead(svg, head);
  // Two paws pressed against the glass.
  for (int side : {-1, 1}) {
    svg.add(ellipse(C + side * 10, 59, 6.5, 5, fillStroke(Colour::hex(0xFFF1D8), Colour::hex(0x8a5527), 1.6)));
    svg.add(path("M" + num(C + side * 10 - 2) + ",56 L" + num(C + side * 10 - 2) + ",59 M" + num(C + side * 10 + 2) +
                     ",56 L" + num(C + side * 10 + 2) + ",59",
                 stroke(Colour::hex(0x8a5527), 1, 0.7)));
  }
  glassShell(svg, C, C, R, Colour::hex(0x5aa7d6), 0.18);
  return svg;
}

Svg monsterCore() {
  Svg svg(72, 72);
  MonsterPose m;
  m.cx = C;
  m.cy = C + 3;
  // Larger than the 21 used for the caught monster, as this one has no shell around it.
  m.r = 27;
  m.eyes = Eyes::Narrow;
  m.mouth = Mouth::Teeth;
  m.brows = -1;
  drawMonster(svg, m);
  return svg;
}

// With false this draws just the shell, with the same centre, radius and tint, so the empty shell
// lines up with the full picture.
Svg caughtMonster(bool withMonster) {
  Svg svg(72, 72);
  if (withMonster) {
    MonsterPose m;
    m.cx = C;
    m.cy = C + 4;
    m.r = 21;
    m.eyes = Eyes::Closed;
    m.mouth = Mouth::Small;
    m.sleepy = true;
    drawMonster(svg, m);
  }
  glassShell(svg, C, C, R, Colour::hex(0x7b68c8), 0.2);
  return svg;
}

}  // namespace

// The pictures that show the kinds' colours, once per palette: the plain names for the
// standard one, the palette's folder for each other.
void writeKindBubbles(Output& out, core::Palette palette) {
  const std::string folder = core::paletteFolder(palette);
  // The slash is added just when there is a folder, since otherwise the plain names would start
  // with one.
  const std::string at = folder.empty() ? "" : folder + "/";
  // Kind 3 gives _bubble_3 and, covered, _bubble_23. The scheme has room for ten kinds: an
  // eleventh would be named _bubble_11 and _bubble_31, which writeBubbles uses for the clean ball
  // and the stone.
  for (int c = 1; c <= core::kColourKinds; ++c) {
    out.write(at + "_bubble_" + std::to_string(c), colourBubble(palette, c));
    out.write(at + "_bubble_" + std::to_string(20 + c), coveredBubble(palette, c));
  }
  out.write(at + "_bubble_12", colourBall(palette));
  out.write(at + "_bubble_33", colourChanger(palette));
}

void writeBubbles(Output& out) {
  // The cast relies on the palettes being numbered without gaps from 0 to kPaletteCount - 1.
  for (int p = 0; p < core::kPaletteCount; ++p) writeKindBubbles(out, static_cast<core::Palette>(p));
  out.write("_bubble_11", cleanBall());
  out.write("_bubble_13", bombShot());
  out.write("_bubble_14", lightningShot());
  out.write("_bubble_31", stone());
  const int vortexFrames = 12;
  // The twelve frames make one loop. The still picture written next is frame 0 again, so it
  // matches the start of the animation.
  for (int f = 0; f < vortexFrames; ++f) out.frame("bull_sprite", f, vortexFrame(f, vortexFrames));
  out.write("_bubble_32", vortexFrame(0, vortexFrames));
  out.write("_bubble_34", bombBubble());
  out.write("_bubble_35", rowLightning());
  out.write("_bubble_36", bubbleBall());
  out.write("_bubble_37", iceCube());
  out.write("_bubble_38", snow(false));
  out.write("_bubble_38_0", snow(true));
  out.write("_bubble_39", shotToken(true));
  out.write("_bubble_40", shotToken(false));
  out.write("_bubble_51", trappedPuppy());
  out.write("_bubble_52", mossStone());
  // From here the names have no leading underscore. They follow the sprite fields, so the
  // difference has to stay.
  out.write("bubble_53", monsterCore());
  out.write("bubble_54", caughtMonster(true));
  out.write("bubble_54_shell", caughtMonster(false));
}

}  // namespace artgen
