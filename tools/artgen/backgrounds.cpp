// The play backgrounds "Prefabs/BG1".."BG4": meadow by day, forest, seaside at sunset, starry
// night. Portrait, 792 wide (the play field) and tall enough for long windows; soft and low in
// contrast so the bubbles stay in front.
#include "tools/artgen/art.h"
#include "tools/artgen/shapes.h"

#include <cmath>
#include <cstdint>

namespace artgen {
namespace {

// Builds four portrait scenes as SVG pictures and hands each to the output under its own name. A
// scene function paints from back to front, since later shapes cover earlier ones: sky gradient
// first, then lights and far shapes, then nearer ground and small details. Scattered details take
// their positions from a Scatter that the scene creates itself with a constant seed, so scenes
// share no random state. Within a scene, adding, dropping or reordering a draw moves whatever is
// drawn from the same Scatter afterwards.
constexpr double W = 792;
constexpr double H = 1760;
const Colour kWhite{255, 255, 255};

// Fixed scatter so the pictures come out the same every run.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  double next() {
    // A linear congruential step. The unsigned 32-bit arithmetic wraps on overflow, which is well
    // defined and acts as the modulus.
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short cycles, so the bottom 8 are dropped and
    // 24 remain. Dividing by 2^24 gives a value from 0 up to but not including 1. Seed 7 first
    // gives state 1025555898, shifted 4006077, so about 0.239.
    return (state_ >> 8) / double(1u << 24);
  }
  // Uses up one draw per call. In meadow() the first draw of about 0.239 turns range(16, 776) into
  // roughly 197.5.
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint32_t state_;
};

// Offsets and radii all scale with s about (x, y). The shapes are filled separately, so overlaps
// come out denser than the opacity given: at 0.75, two layers cover about 0.94.
void cloud(Svg& svg, double x, double y, double s, double opacity) {
  const double parts[5][3] = {{0, 0, 40}, {-42, 12, 28}, {44, 10, 32}, {-18, -22, 30}, {22, -18, 26}};
  for (const auto& p : parts) svg.add(circle(x + p[0] * s, y + p[1] * s, p[2] * s, fill(kWhite, opacity)));
  svg.add(rect(x - 70 * s, y, 140 * s, 30 * s, 15 * s, fill(kWhite, opacity)));
}

// Samples a sine at nine points from x = -40 to 832, 109 apart, so the curve's ends lie outside
// the picture. `waves` is the number of full periods across that span and `phase` is in radians.
// The sine is subtracted because y grows downwards, so a positive value raises the ground.
std::string hillPath(double baseY, double amp, double phase, double waves) {
  std::vector<Pt> pts;
  for (int i = 0; i <= 8; ++i) {
    double x = -40 + (W + 80) * i / 8.0;
    pts.emplace_back(x, baseY - amp * std::sin(phase + waves * i / 8.0 * 6.2832));
  }
  std::string d = smoothOpen(pts);
  // Runs down to the bottom edge and back along it, turning the open curve into a fillable area
  // reaching the foot of the picture.
  d += " L" + num(W + 40) + "," + num(H) + " L-40," + num(H) + " Z";
  return d;
}

Svg meadow() {
  Svg svg(W, H);
  svg.add(rect(0, 0, W, H, 0,
               fill(svg.linearUser({{0, Colour::hex(0x86cdef)}, {1, Colour::hex(0xdff3fa)}}, 0, 0, 0, 1250))));
  // The glow fades to zero opacity exactly at the circle's radius of 300, so no rim shows against
  // the sky. The gradient's centre and radius must follow the circle's.
  svg.add(
      circle(650, 180, 300,
             fill(svg.radialUser(
                 {{0, Colour::hex(0xfffbe0), 0.95}, {0.25, Colour::hex(0xfff3c0), 0.5}, {1, Colour::hex(0xfff3c0), 0}},
                 650, 180, 300))));
  svg.add(circle(650, 180, 62, fill(Colour::hex(0xfff6cf))));
  cloud(svg, 170, 260, 1.2, 0.75);
  cloud(svg, 560, 520, 0.9, 0.6);
  cloud(svg, 120, 820, 0.8, 0.5);
  cloud(svg, 640, 1020, 0.7, 0.45);
  svg.add(path(hillPath(1260, 40, 0.5, 1.3), fill(Colour::hex(0xc4e6ae))));
  for (double x : {120.0, 210.0, 600.0, 680.0}) {
    // Repeats the sine of the ridge above, hillPath(1260, 40, 0.5, 1.3), with (x + 40) / (W + 80)
    // undoing that path's spacing, so the trees follow the slope. At x = 120 the ridge is near
    // 1224 and y near 1209, and the trunk's foot at y + 24 ends below the ridge line. Change the
    // phase or waves in both places.
    double y = 1236 - 30 * std::sin(0.5 + 1.3 * (x + 40) / (W + 80) * 6.2832);
    svg.add(rect(x - 5, y - 10, 10, 34, 4, fill(Colour::hex(0xa99a80))));
    svg.add(circle(x, y - 26, 28, fill(Colour::hex(0xadd896))));
  }
  svg.add(path(hillPath(1390, 46, 2.2, 1.1), fill(Colour::hex(0xaedb92))));
  svg.add(path(hillPath(1540, 30, 4.0, 0.9),
               fill(svg.linearUser({{0, Colour::hex(0x9ed183)}, {1, Colour::hex(0x86c06c)}}, 0, 1480, 0, H))));
  Scatter rnd(7);
  const Colour petals[3] = {Colour::hex(0xfff1a8), Colour::hex(0xffd1dc), kWhite};
  for (int i = 0; i < 46; ++i) {
    double x = rnd.range(16, W - 16), y = rnd.range(1420, H - 20);
    Colour c = petals[i % 3];
    double r = rnd.range(3, 6);
    for (int k = 0; k < 5; ++k) {
      // Five petals 72 degrees apart, at distance r from the middle. The centre dot comes after
      // them to cover where they meet.
      double a = rad(k * 72);
      svg.add(circle(x + r * std::cos(a), y + r * std::sin(a), r * 0.7, fill(c, 0.75)));
    }
    svg.add(circle(x, y, r * 0.5, fill(Colour::hex(0xf2b84b), 0.8)));
  }
  return svg;
}

// Stacks three tiers, each lower and wider than the last and starting above the previous one's hem
// so no gap opens. With baseY 1180 and h 300 the first spans 880 to 1045 with half width 60, the
// third 1012 to 1165 with half width 102. The outline in the fill's own colour rounds off the
// corners.
void pine(Svg& svg, double x, double baseY, double h, Colour c) {
  for (int k = 0; k < 3; ++k) {
    double top = baseY - h + k * h * 0.22, bottom = baseY - h * 0.45 + k * h * 0.2, half = h * (0.2 + 0.07 * k);
    svg.add(path("M" + num(x) + "," + num(top) + " L" + num(x + half) + "," + num(bottom) + " Q" + num(x) + "," +
                     num(bottom + h * 0.05) + " " + num(x - half) + "," + num(bottom) + " Z",
                 fill(c) + " stroke=\"" + c.str() + "\" stroke-width=\"6\" stroke-linejoin=\"round\""));
  }
}

Svg forest() {
  Svg svg(W, H);
  svg.add(
      rect(0, 0, W, H, 0,
           fill(svg.linearUser({{0, Colour::hex(0xd6ecd9)}, {0.6, Colour::hex(0xacd0b4)}, {1, Colour::hex(0x86b590)}},
                               0, 0, 0, H))));
  // Light through the canopy.
  for (int i = 0; i < 4; ++i) {
    double x = 80 + i * 170;
    svg.add(polygon({{x, 0}, {x + 70, 0}, {x + 330, 1500}, {x + 200, 1500}}, fill(Colour::hex(0xfffbe6), 0.14)));
  }
  Scatter rnd(11);
  // The far row is smaller and paler, and is drawn first so the nearer, darker row overlaps it.
  for (int i = 0; i < 9; ++i)
    pine(svg, 40 + i * 90 + rnd.range(-20, 20), 1180 + rnd.range(-20, 20), rnd.range(260, 340), Colour::hex(0xb5d6bd));
  for (int i = 0; i < 7; ++i)
    pine(svg, 20 + i * 125 + rnd.range(-25, 25), 1360 + rnd.range(-20, 20), rnd.range(330, 420), Colour::hex(0x9cc7a6));
  // Big trunks at the sides frame the board without crossing it.
  for (double x : {-10.0, W + 10}) {
    Colour bark = Colour::hex(0x8aa48a);
    // Centred 10 units outside the picture, each 92-wide trunk shows a strip of 36.
    svg.add(rect(x - 46, 0, 92, H, 30, fill(bark, 0.85)));
    svg.add(path("M" + num(x - 20) + ",200 C" + num(x - 10) + ",420 " + num(x - 26) + ",700 " + num(x - 14) + ",980",
                 stroke(bark.darker(0.15), 6, 0.7)));
    svg.add(circle(x, 90, 150, fill(Colour::hex(0x9ccaa5), 0.85)));
    // Shifts the second clump of leaves 110 inwards; the sign of x tells the left trunk from the
    // right.
    svg.add(circle(x + (x < 0 ? 110 : -110), 30, 120, fill(Colour::hex(0xa9d3b1), 0.8)));
  }
  svg.add(path(hillPath(1500, 24, 1.0, 1.4),
               fill(svg.linearUser({{0, Colour::hex(0x8fbf8f)}, {1, Colour::hex(0x78aa7a)}}, 0, 1460, 0, H))));
  // Mushrooms and ferns at the foot.
  for (int i = 0; i < 6; ++i) {
    double x = 60 + i * 135 + rnd.range(-20, 20), y = 1580 + rnd.range(-30, 60);
    svg.add(rect(x - 6, y - 14, 12, 22, 5, fill(Colour::hex(0xf3ead6), 0.9)));
    svg.add(path("M" + num(x - 22) + "," + num(y - 10) + " Q" + num(x) + "," + num(y - 44) + " " + num(x + 22) + "," +
                     num(y - 10) + " Z",
                 fill(Colour::hex(0xe8a0a0), 0.9)));
    svg.add(circle(x - 7, y - 22, 3, fill(kWhite, 0.9)));
    svg.add(circle(x + 8, y - 18, 2.5, fill(kWhite, 0.9)));
  }
  for (int i = 0; i < 18; ++i) {
    double x = rnd.range(10, W - 10), y = rnd.range(1540, H - 10);
    for (int k = -2; k <= 2; ++k) {
      // Angles run from -138 to -42 degrees, a fan around straight up, because y grows downwards.
      double a = rad(-90 + k * 24);
      svg.add(path("M" + num(x) + "," + num(y) + " Q" + num(x + 18 * std::cos(a) - 6) + "," +
                       num(y + 18 * std::sin(a)) + " " + num(x + 34 * std::cos(a)) + "," + num(y + 34 * std::sin(a)),
                   stroke(Colour::hex(0x6f9f72), 5, 0.7)));
    }
  }
  return svg;
}

Svg seaside() {
  Svg svg(W, H);
  const double horizon = 1180;
  // The sky reaches 10 units past the horizon, so the sea painted over it leaves no seam.
  svg.add(
      rect(0, 0, W, horizon + 10, 0,
           fill(svg.linearUser({{0, Colour::hex(0x8f86c9)}, {0.45, Colour::hex(0xe7a6b8)}, {1, Colour::hex(0xffd09a)}},
                               0, 0, 0, horizon))));
  svg.add(
      circle(396, horizon, 340,
             fill(svg.radialUser(
                 {{0, Colour::hex(0xfff0c0), 0.9}, {0.4, Colour::hex(0xffd9a0), 0.45}, {1, Colour::hex(0xffd9a0), 0}},
                 396, horizon, 340))));
  // The sun is centred on the horizon and the sea is added after it, hiding its lower half.
  svg.add(circle(396, horizon, 118, fill(Colour::hex(0xffe7b0))));
  cloud(svg, 150, 430, 1.1, 0.35);
  cloud(svg, 620, 700, 0.9, 0.3);
  svg.add(rect(
      0, horizon, W, 300, 0,
      fill(svg.linearUser({{0, Colour::hex(0xf2b39a)}, {1, Colour::hex(0x9d8fc6)}}, 0, horizon, 0, horizon + 300))));
  for (int i = 0; i < 9; ++i) {
    // Odd bars gain 40, so widths go 220, 248, 196, 224 and so on: the reflection narrows
    // downwards with a ragged edge.
    double y = horizon + 14 + i * 30, w = 220 - i * 12 + (i % 2) * 40;
    svg.add(rect(396 - w / 2, y, w, 7, 3.5, fill(Colour::hex(0xfff2cc), 0.45 - i * 0.03)));
  }
  const double shore = horizon + 300;
  // The ends at -20 and 812 overhang the sides by 20. These and the 1760 are written out, so they
  // have to follow W and H.
  svg.add(path("M-20," + num(shore) + " C200," + num(shore - 26) + " 520," + num(shore + 20) + " 812," +
                   num(shore - 10) + " L812,1760 L-20,1760 Z",
               fill(svg.linearUser({{0, Colour::hex(0xf6dcb0)}, {1, Colour::hex(0xeac08c)}}, 0, shore, 0, H))));
  // The same curve as the sand's edge moved 4 down, so the 10-wide foam line straddles that edge.
  svg.add(
      path("M-20," + num(shore + 4) + " C200," + num(shore - 22) + " 520," + num(shore + 24) + " 812," + num(shore - 6),
           stroke(kWhite, 10, 0.7)));
  // Shells on the sand.
  Scatter rnd(5);
  for (int i = 0; i < 10; ++i) {
    double x = rnd.range(30, W - 30), y = rnd.range(shore + 60, H - 30);
    svg.add(path(
        "M" + num(x - 10) + "," + num(y) + " Q" + num(x) + "," + num(y - 18) + " " + num(x + 10) + "," + num(y) + " Z",
        fill(Colour::hex(0xffe9e0), 0.85)));
  }
  // A palm at the right edge.
  Colour palm = Colour::hex(0x8a6f8f);
  svg.add(path("M760,1640 C740,1500 700,1380 690,1250", stroke(palm, 22, 0.85)));
  for (int k = 0; k < 5; ++k) {
    // Fronds fan out over the upper half circle from 200 to 344 degrees. The control point is
    // lifted a further 60 above the crown, which makes the outer fronds arch and then droop.
    double a = rad(200 + k * 36);
    svg.add(path("M690,1250 Q" + num(690 + 80 * std::cos(a)) + "," + num(1230 + 40 * std::sin(a) - 40) + " " +
                     num(690 + 150 * std::cos(a)) + "," + num(1250 + 90 * std::sin(a)),
                 stroke(palm, 16, 0.85)));
  }
  for (int i = 0; i < 4; ++i) {
    double x = 140 + i * 60, y = 300 + (i % 2) * 40;
    svg.add(path("M" + num(x - 12) + "," + num(y) + " Q" + num(x - 6) + "," + num(y - 7) + " " + num(x) + "," + num(y) +
                     " Q" + num(x + 6) + "," + num(y - 7) + " " + num(x + 12) + "," + num(y),
                 stroke(Colour::hex(0x6f5f96), 3, 0.6)));
  }
  return svg;
}

Svg night() {
  Svg svg(W, H);
  svg.add(
      rect(0, 0, W, H, 0,
           fill(svg.linearUser({{0, Colour::hex(0x1f2458)}, {0.6, Colour::hex(0x3b3d7e)}, {1, Colour::hex(0x5a5294)}},
                               0, 0, 0, H))));
  Scatter rnd(3);
  for (int i = 0; i < 90; ++i) {
    // Some stars may fall as low as 1400, behind the far hill; the hills are added later and cover
    // those.
    double x = rnd.range(6, W - 6), y = rnd.range(6, 1400);
    double r = rnd.range(1.2, 3.2);
    svg.add(circle(x, y, r, fill(Colour::hex(0xfff8e0), rnd.range(0.35, 0.85))));
  }
  for (int i = 0; i < 9; ++i) {
    double x = rnd.range(40, W - 40), y = rnd.range(40, 1300);
    svg.add(polygon(starPoints(x, y, rnd.range(8, 13), 2.4, 4), fill(Colour::hex(0xfff8e0), 0.8)));
  }
  svg.add(
      circle(610, 230, 230,
             fill(svg.radialUser(
                 {{0, Colour::hex(0xfff4c8), 0.55}, {0.35, Colour::hex(0xd9d4ff), 0.18}, {1, Colour::hex(0xd9d4ff), 0}},
                 610, 230, 230))));
  // The gradient's centre sits 20 up and left of the disc's, so the moon is brightest off centre
  // and looks round.
  svg.add(circle(610, 230, 72,
                 fill(svg.radialUser({{0, Colour::hex(0xfffbe6)}, {1, Colour::hex(0xf2e6b0)}}, 590, 210, 80))));
  svg.add(circle(632, 248, 12, fill(Colour::hex(0xe6d89c), 0.7)));
  svg.add(circle(588, 262, 8, fill(Colour::hex(0xe6d89c), 0.7)));
  svg.add(circle(600, 204, 6, fill(Colour::hex(0xe6d89c), 0.6)));
  svg.add(path(hillPath(1420, 40, 1.2, 1.2), fill(Colour::hex(0x343873))));
  svg.add(path(hillPath(1560, 34, 3.1, 0.9),
               fill(svg.linearUser({{0, Colour::hex(0x2a2d63)}, {1, Colour::hex(0x22244f)}}, 0, 1500, 0, H))));
  for (int i = 0; i < 16; ++i) {
    double x = rnd.range(20, W - 20), y = rnd.range(1450, H - 30);
    // A faint wide disc under a small bright one reads as a glow.
    svg.add(circle(x, y, 9, fill(Colour::hex(0xfff08a), 0.18)));
    svg.add(circle(x, y, 3, fill(Colour::hex(0xfff6b0), 0.85)));
  }
  return svg;
}

}  // namespace

// Ties each scene to the name it is written under. As scenes seed their own Scatter, editing the
// draws in one leaves the placement in the others alone.
void writeBackgrounds(Output& out) {
  out.write("BG1", meadow());
  out.write("BG2", forest());
  out.write("BG3", seaside());
  out.write("BG4", night());
}

}  // namespace artgen
