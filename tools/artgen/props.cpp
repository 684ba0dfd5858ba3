// The play scene's props: aim dots, cannon, slots, trail, rings, glows, pots and pens, the
// rescue animation and the top-row bone.
#include "tools/artgen/art.h"
#include "tools/artgen/figures.h"

#include <cmath>

namespace artgen {
namespace {

const Colour kWhite{255, 255, 255};
const Colour kGold = Colour::hex(0xF2C14E);
const Colour kGoldEdge = Colour::hex(0x9a6a12);
const Colour kSteel = Colour::hex(0x3f86b0);

// sprite_qiu: entries 00..05 are the six colours, 06 the neutral dot.
Svg aimDot(core::Palette palette, int colour) {
  Svg svg(24, 24);
  // Colour 0 means the neutral dot: it takes a fixed pale grey, and the symbol below is skipped.
  Colour base = colour >= 1 ? bubbleColour(palette, colour) : Colour::hex(0xf4f4f4);
  sphereBody(svg, 12, 12, 10.5, base, 2);
  // The colour's symbol, small, so the line reads without colour too.
  if (colour >= 1) drawSymbol(svg, colourSymbol(colour), 12, 12.5, 11, base.darker(0.6), kWhite, 1.3);
  svg.add(circle(7.6, 7.2, 1.8, fill(kWhite, 0.9)));
  return svg;
}

// The cannon's base: a ring that holds the bubble; it turns with the aim.
Svg cannonBase() {
  Svg svg(200, 200);
  std::string g = svg.radialUser({{0, kSteel.lighter(0.45)}, {0.55, kSteel}, {1, kSteel.darker(0.3)}}, 80, 76, 80);
  // Side handles.
  for (int side : {-1, 1}) {
    // The handles span x 27 to 49 and 151 to 173, while the ring reaches from 42 to 158. They are
    // drawn first so that the ring covers their inner ends.
    svg.add(rect(100 + side * 62 - 11, 88, 22, 30, 9, fillStroke(kGold, kGoldEdge, 3)));
  }
  // Ring: outer disc minus the cup, drawn as a thick stroke.
  svg.add(circle(100, 100, 48, "fill=\"none\" stroke=\"" + g + "\" stroke-width=\"20\""));
  // A stroke of 20 on radius 48 fills the band from 38 to 58, so these two outlines trace its
  // edges.
  svg.add(circle(100, 100, 58, stroke(kSteel.darker(0.45), 3)));
  svg.add(circle(100, 100, 38, stroke(kSteel.darker(0.45), 3)));
  svg.add(circle(100, 100, 48, stroke(kSteel.lighter(0.3), 2, 0.5)));
  for (int i = 0; i < 8; ++i) {
    // The half step of 22.5 degrees keeps the studs off the exact top, bottom and sides.
    double a = rad(i * 45 + 22.5);
    svg.add(circle(100 + 48 * std::cos(a), 100 + 48 * std::sin(a), 3.2, fillStroke(kGold, kGoldEdge, 1.4)));
  }
  svg.add(path("M62,72 A48,48 0 0 1 88,54", stroke(kWhite, 4, 0.55)));
  return svg;
}

// The barrel, pointing up from the ring; it turns with the aim too.
Svg cannonBarrel() {
  Svg svg(200, 200);
  std::string g =
      svg.linearUser({{0, kSteel.darker(0.15)}, {0.35, kSteel.lighter(0.4)}, {1, kSteel.darker(0.3)}}, 72, 0, 128, 0);
  // The foot ends at y = 58, inside the band from 42 to 62 that cannonBase paints at its top. Both
  // pictures share one 200 box, so moving either part alone spoils the overlap.
  svg.add(path("M78,58 L80,26 L120,26 L122,58 Z", fillStroke(g, kSteel.darker(0.45), 3)));
  std::string gold =
      svg.linearUser({{0, kGold.darker(0.1)}, {0.35, kGold.lighter(0.45)}, {1, kGold.darker(0.2)}}, 70, 0, 130, 0);
  svg.add(rect(70, 10, 60, 20, 8, fillStroke(gold, kGoldEdge, 3)));
  svg.add(rect(76, 42, 48, 9, 4, fillStroke(gold, kGoldEdge, 2.4)));
  svg.add(path("M86,30 L86,56", stroke(kWhite, 3, 0.45)));
  svg.add(path("M78,16 L100,16", stroke(kWhite, 3, 0.6)));
  return svg;
}

// Builds a squat round stand from back to front: shadow, side wall, top face. Heights are
// fractions of rx, so the proportions hold at both sizes used below. The shadow spreads to 1.05 *
// rx, which must stay under size / 2 or it is cut off; for 180 and 78 that is 81.9 against 90.
Svg slot(double size, double rx, Colour top) {
  Svg svg(size, size);
  double c = size / 2;
  softShadow(svg, c, c + rx * 0.36, rx * 1.05, rx * 0.42, 0.35);
  std::string side = svg.linearUser({{0, top.darker(0.1)}, {1, top.darker(0.4)}}, 0, c, 0, c + rx * 0.5);
  // The wall drops at the left, follows the lower half of an ellipse and climbs back at the right.
  // Sweep flag 0 sends the arc underneath; 1 would take it over the top. The face drawn next hides
  // the straight closing line.
  svg.add(path("M" + num(c - rx) + "," + num(c) + " L" + num(c - rx) + "," + num(c + rx * 0.18) + " A" + num(rx) + "," +
                   num(rx * 0.45) + " 0 0 0 " + num(c + rx) + "," + num(c + rx * 0.18) + " L" + num(c + rx) + "," +
                   num(c) + " Z",
               fillStroke(side, top.darker(0.5), 3)));
  std::string face = svg.radialUser({{0, top.lighter(0.35)}, {1, top}}, c - rx * 0.3, c - rx * 0.2, rx * 1.2);
  svg.add(ellipse(c, c, rx, rx * 0.45, fillStroke(face, top.darker(0.5), 3)));
  svg.add(ellipse(c, c, rx * 0.72, rx * 0.3, stroke(top.darker(0.25), 2.4, 0.7)));
  svg.add(path("M" + num(c - rx * 0.7) + "," + num(c - rx * 0.16) + " A" + num(rx * 0.8) + "," + num(rx * 0.32) +
                   " 0 0 1 " + num(c - rx * 0.1) + "," + num(c - rx * 0.34),
               stroke(kWhite, 3, 0.5)));
  return svg;
}

// A soft glow; tinted by the engine (trail, glows).
Svg softDot(double size, double core) {
  Svg svg(size, size);
  double c = size / 2;
  // Gradient stops must run upwards, so core has to stay below 0.6. Opacity reaches 0 at the
  // circle's edge, which avoids a visible outline.
  std::string g = svg.radialUser({{0, kWhite, 1}, {core, kWhite, 0.85}, {0.6, kWhite, 0.3}, {1, kWhite, 0}}, c, c, c);
  svg.add(circle(c, c, c, fill(g)));
  return svg;
}

// A white ring with a halo, clear in the middle because opacity stays 0 up to 62% of the radius. r
// uses the same 0.8 as the brightest stop, so the crisp line sits on the peak of the glow; change
// both together.
Svg ring(double size) {
  Svg svg(size, size);
  double c = size / 2, r = c * 0.8;
  std::string g = svg.radialUser(
      {{0, kWhite, 0}, {0.62, kWhite, 0}, {0.8, kWhite, 0.9}, {0.88, kWhite, 0.5}, {1, kWhite, 0}}, c, c, c);
  svg.add(circle(c, c, c, fill(g)));
  svg.add(circle(c, c, r, stroke(kWhite, size * 0.035, 0.95)));
  return svg;
}

// Layers a warm halo, twelve rays, a ring and five stars. The halo is transparent at its centre as
// well as its rim, so what lies below shows through the middle.
Svg fiveComboGlow() {
  Svg svg(240, 240);
  double c = 120;
  std::string g = svg.radialUser({{0, Colour::hex(0xfff6c0), 0},
                                  {0.3, Colour::hex(0xfff2a8), 0.75},
                                  {0.55, Colour::hex(0xffc83a), 0.45},
                                  {1, Colour::hex(0xff9a00), 0}},
                                 c, c, 120);
  svg.add(circle(c, c, 120, fill(g)));
  for (int i = 0; i < 12; ++i) {
    double a = rad(i * 30);
    // A ray is a triangle with base corners 5 degrees either side at radius 44 and its tip at 112.
    // The ring added afterwards covers radii 43.5 to 48.5 and so hides the base.
    double a0 = a - rad(5), a1 = a + rad(5);
    svg.add(polygon({{c + 44 * std::cos(a0), c + 44 * std::sin(a0)},
                     {c + 112 * std::cos(a), c + 112 * std::sin(a)},
                     {c + 44 * std::cos(a1), c + 44 * std::sin(a1)}},
                    fill(Colour::hex(0xffe066), 0.55)));
  }
  svg.add(circle(c, c, 46, stroke(Colour::hex(0xffec8a), 5, 0.9)));
  for (int i = 0; i < 5; ++i) {
    double a = rad(-90 + i * 72);
    svg.add(polygon(starPoints(c + 62 * std::cos(a), c + 62 * std::sin(a), 10, 4, 5),
                    fillStroke(Colour::hex(0xfff6b0), kGoldEdge, 1.6)));
  }
  return svg;
}

// Draws a four-armed swirl on the same 200 box as the cannon pieces. The palette affects the arm
// tints, while the glow and the dark eye are fixed.
Svg vortexAtCannon(core::Palette palette) {
  Svg svg(200, 200);
  double c = 100;
  std::string g = svg.radialUser({{0, Colour::hex(0x1d1150), 0.9},
                                  {0.5, Colour::hex(0x5b3fd0), 0.6},
                                  {0.85, Colour::hex(0x9d87ff), 0.35},
                                  {1, Colour::hex(0x9d87ff), 0}},
                                 c, c, 96);
  svg.add(circle(c, c, 96, fill(g)));
  for (int arm = 0; arm < 4; ++arm) {
    std::vector<Pt> pts;
    for (int k = 0; k <= 12; ++k) {
      // t runs from 0 to 1 over 13 samples, turning the arm through 300 degrees while its radius
      // grows from 8 to 88. Adding half the stroke, 5, still keeps it inside the glow's 96.
      double t = k / 12.0;
      double a = rad(arm * 90 + t * 300);
      double rr = 8 + t * 80;
      pts.emplace_back(c + rr * std::cos(a), c + rr * std::sin(a));
    }
    // The remainder keeps the colour within 1 to 6: arms 0 to 3 get 1, 3, 5 and 1.
    Colour tint = bubbleColour(palette, 1 + (arm * 2) % 6).lighter(0.35);
    svg.add(path(smoothOpen(pts), stroke(tint, 10, 0.55)));
    svg.add(path(smoothOpen(pts), stroke(kWhite, 3.5, 0.85)));
  }
  svg.add(circle(c, c, 12, fill(Colour::hex(0x120a30), 0.9)));
  return svg;
}

Svg pot() {
  Svg svg(180, 150);
  Colour body = Colour::hex(0x4e9fc9);
  Colour edge = body.darker(0.5);
  softShadow(svg, 90, 142, 70, 8, 0.3);
  std::string g = svg.radialUser({{0, body.lighter(0.4)}, {0.5, body}, {1, body.darker(0.3)}}, 64, 60, 110);
  // The straight closing line at y = 36 is later covered by the dark opening.
  svg.add(path("M14,36 C10,70 18,108 40,126 C58,140 122,140 140,126 C162,108 170,70 166,36 Z", fillStroke(g, edge, 3)));
  // A band of paw prints around the belly.
  svg.add(path("M18,76 C60,90 120,90 162,76", stroke(kGold, 10)));
  svg.add(path("M18,76 C60,90 120,90 162,76", stroke(kGoldEdge, 1.6, 0.6)));
  for (double x : {54.0, 90.0, 126.0}) {
    // The band sags to y = 86.5 in the middle, so the centre print sits 2 lower than its
    // neighbours.
    double y = 84 + (x == 90 ? 2 : 0);
    svg.add(ellipse(x, y + 1, 3.2, 2.6, fill(kGoldEdge, 0.8)));
    svg.add(circle(x - 3.4, y - 2.6, 1.3, fill(kGoldEdge, 0.8)));
    svg.add(circle(x, y - 3.6, 1.3, fill(kGoldEdge, 0.8)));
    svg.add(circle(x + 3.4, y - 2.6, 1.3, fill(kGoldEdge, 0.8)));
  }
  // The open top: a dark inside and a rolled rim.
  svg.add(ellipse(90, 34, 80, 17, fill(Colour::hex(0x1d3550))));
  svg.add(ellipse(90, 38, 64, 10, fill(Colour::hex(0x2f557a), 0.8)));
  // Two strokes on one ellipse, 9 dark and then 5 light, leave a dark line of 2 on both sides of
  // the rim.
  svg.add(ellipse(90, 33, 82, 18, stroke(edge, 9)));
  svg.add(ellipse(90, 33, 82, 18, stroke(body.lighter(0.35), 5)));
  svg.add(path("M30,100 C34,114 44,122 56,126", stroke(kWhite, 5, 0.35)));
  return svg;
}

Svg pen() {
  Svg svg(32, 150);
  Colour wood = Colour::hex(0xC98A4B);
  softShadow(svg, 16, 144, 14, 4, 0.3);
  std::string g =
      svg.linearUser({{0, wood.darker(0.1)}, {0.35, wood.lighter(0.35)}, {1, wood.darker(0.3)}}, 4, 0, 28, 0);
  svg.add(rect(5, 16, 22, 128, 6, fillStroke(g, wood.darker(0.5), 3)));
  svg.add(path("M9,40 L23,46 M9,80 L23,86 M9,120 L23,126", stroke(wood.darker(0.35), 2, 0.6)));
  // Added after the post because it hides the post's top edge, which lies at the knob's centre.
  svg.add(circle(16, 16, 12, fillStroke(kGold, kGoldEdge, 3)));
  svg.add(circle(12, 12, 3.5, fill(kWhite, 0.7)));
  return svg;
}

// Draws step f of a splash, with t from 1 / frames up to 1. Step 0 is already in flight, and the
// last comes out empty: at t = 1 the drops are below the cut-off and the ripple's opacity is 0.
Svg splashFrame(int f, int frames) {
  Svg svg(180, 120);
  double t = (f + 1.0) / frames;
  Colour drop = Colour::hex(0xd9f3ff), edge = Colour::hex(0x3d8fc0);
  // Drops thrown up and out along arcs, fading as they fall back.
  const double angles[7] = {-160, -135, -112, -90, -68, -45, -20};
  for (int i = 0; i < 7; ++i) {
    double a = rad(angles[i]);
    double speed = (i % 2 == 0) ? 100 : 80;
    double x = 90 + std::cos(a) * (10 + speed * 0.8 * t);
    // A launch term plus a fall that grows with t squared. The straight-up drop has speed 80: at t
    // = 1/2 it is at 96 - 40 + 30 = 86, and at 5/6 it is near 112.7, past 106, so it is skipped.
    double y = 96 + std::sin(a) * speed * t + 120 * t * t;
    double r = 7 * (1 - 0.6 * t);
    double op = 1 - 0.75 * t * t;
    if (y > 106) continue;  // fell back into the pot
    svg.add(circle(
        x, y, r, fillStroke(drop, edge, 1.8) + " fill-opacity=\"" + num(op) + "\" stroke-opacity=\"" + num(op) + "\""));
  }
  double rr = 30 + 50 * t;
  svg.add(ellipse(90, 108, rr, rr * 0.18, stroke(kWhite, 4 * (1 - t) + 0.5, 0.9 * (1 - t))));
  return svg;
}

Svg monsterPoint() {
  Svg svg(120, 120);
  std::string g = svg.radialUser(
      {{0, Colour::hex(0xfff3b0), 0.9}, {0.45, Colour::hex(0xffd54a), 0.5}, {1, Colour::hex(0xffb000), 0}}, 60, 60, 60);
  svg.add(circle(60, 60, 60, fill(g)));
  svg.add(circle(60, 60, 34, stroke(kWhite, 4, 0.9)));
  for (int i = 0; i < 4; ++i) {
    double a = rad(i * 90 + 45);
    svg.add(polygon(starPoints(60 + 42 * std::cos(a), 60 + 42 * std::sin(a), 8, 2.5, 4), fill(kWhite)));
  }
  return svg;
}

Svg bone() {
  Svg svg(72, 48);
  Colour b = Colour::hex(0xFFF3DC), edge = Colour::hex(0x9a7447);
  softShadow(svg, 36, 41, 28, 4, 0.25);
  // The outline mirrors about x = 36, so a knob changed on one side needs the same change on the
  // other.
  std::string d =
      "M18,17 C14,8 4,9 4,17 C4,21 7,23 9,24 C7,25 4,27 4,31 C4,39 14,40 18,31 L54,31 C58,40 68,39 68,31 "
      "C68,27 65,25 63,24 C65,23 68,21 68,17 C68,9 58,8 54,17 Z";
  std::string g = svg.linearUser({{0, b.lighter(0.4)}, {1, b.darker(0.12)}}, 0, 8, 0, 40);
  svg.add(path(d, fillStroke(g, edge, 3)));
  svg.add(path("M20,21 L52,21", stroke(kWhite, 3, 0.8)));
  svg.add(circle(10, 15, 2, fill(kWhite, 0.9)));
  return svg;
}

// Draws one step of a loop: phase makes a full turn over frames, so the step after the last
// matches step 0. The hearts go in first to stay behind the head and paws.
Svg rescueFrame(int f, int frames) {
  Svg svg(120, 120);
  double phase = 2 * 3.14159265 * f / frames;
  double bob = -6 * std::fabs(std::sin(phase));
  // Hearts float up behind the freed puppy.
  for (int i = 0; i < 3; ++i) {
    // The hearts are a third of a climb apart, and fmod returns one to the bottom when it
    // finishes. At f = 4 of 8 the third has 0.5 + 0.667, which wraps to 0.167 and gives y = 82.7.
    double t = std::fmod(f / double(frames) + i / 3.0, 1.0);
    double x = 28 + i * 32 + 6 * std::sin(phase + i);
    double y = 96 - 80 * t;
    double s = 7 + 3 * t;
    // The heart path reaches 10 units to each side, so s is its half-width in the picture.
    // Multiplying the outline by 10 / s undoes the scale and keeps it 2.2 wide.
    svg.open(translate(x, y) + " " + scale(s / 10, s / 10));
    svg.add(
        path("M0,8.6 C-2,6.8 -10,2 -10,-3.2 C-10,-7.8 -5.5,-9.8 -2.6,-8.6 C-1,-8 0,-6.6 0,-5.6 C0,-6.6 1,-8 2.6,-8.6 "
             "C5.5,-9.8 10,-7.8 10,-3.2 C10,2 2,6.8 0,8.6 Z",
             fillStroke(Colour::hex(0xff6f91), Colour::hex(0xa3243f), 2.2 * 10 / s) + " fill-opacity=\"" +
                 num(1 - 0.6 * t) + "\""));
    svg.close();
  }
  HeadPose head;
  head.cx = 60;
  head.cy = 62 + bob;
  head.r = 30;
  head.tilt = 8 * std::sin(phase);
  head.earLift = 0.5 + 0.5 * std::sin(phase * 2);
  head.eyes = Eyes::Happy;
  head.mouth = (f % 2 == 0) ? Mouth::Grin : Mouth::Tongue;
  drawPupHead(svg, head);
  // Paws waving beside the face.
  for (int side : {-1, 1}) {
    double wave = std::sin(phase * 2 + (side > 0 ? 1.5 : 0));
    double px = 60 + side * 38, py = 84 + bob - 8 * wave;
    svg.add(circle(px, py, 9, fillStroke(Colour::hex(0xFFF1D8), Colour::hex(0x8a5527), 2.2)));
  }
  return svg;
}

}  // namespace

void writePlayProps(Output& out) {
  // Entries count from 0 but colours from 1, hence the shift; entry 6 asks aimDot for colour 0.
  for (int i = 0; i < 7; ++i) out.frame("sprite_qiu", i, aimDot(core::Palette::Standard, i < 6 ? i + 1 : 0));
  // The coloured dots and the cannon's swirl again in each other palette; the neutral dot is
  // the same in all.
  for (int p = 1; p < core::kPaletteCount; ++p) {
    const auto palette = static_cast<core::Palette>(p);
    // Below the folder the names repeat the standard ones, so a rename has to be made in both
    // places.
    const std::string folder = core::paletteFolder(palette);
    for (int i = 0; i < core::kColourKinds; ++i) out.frame(folder + "/sprite_qiu", i, aimDot(palette, i + 1));
    out.write(folder + "/xuanwo", vortexAtCannon(palette));
  }
  out.write("cannon", cannonBase());
  out.write("shoot_pao", cannonBarrel());
  out.write("slot_shooter", slot(180, 78, Colour::hex(0xB98A5A)));
  out.write("slot_next", slot(110, 46, Colour::hex(0xB98A5A)));
  out.write("tuowei", softDot(64, 0.12));
  out.write("baiquan", ring(128));
  out.write("five_battle_effect", fiveComboGlow());
  out.write("xuanwo", vortexAtCannon(core::Palette::Standard));
  out.write("pot", pot());
  out.write("pen", pen());
  // The loop bound and the frame count passed in must agree, or t would not end at 1 on the last
  // step.
  for (int f = 0; f < 6; ++f) out.frame("pot_splash", f, splashFrame(f, 6));
  out.write("monster_point", monsterPoint());
  out.write("SavaAnimation_dogbone", bone());
  for (int f = 0; f < 8; ++f) out.frame("SavaAnimation", f, rescueFrame(f, 8));
}

}  // namespace artgen
