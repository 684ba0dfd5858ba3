/*
 * Draws small pieces of map scenery by appending shapes to the caller's Svg. Later shapes cover
 * earlier ones, so a piece is built from back to front: shadow or glow, then the body, then
 * highlights. Measures are mostly fractions of `size`, so a piece grows about its point (x, y),
 * and heights are subtracted because y runs downwards. Gradients are first made on the same Svg,
 * which hands back a paint string for the style. The Svg is the only thing the functions share.
 */
#include "tools/uiartgen/scenery.h"

#include <cmath>

#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"

namespace uiartgen::scenery {

using look::pal::white;

namespace {
const Colour kShadow = Colour::hex("#1E2A14");

// Centred on the foot point, so half of the ellipse lies below y. Callers draw it before the body,
// or the shadow would darken the piece itself.
void ground(Svg& s, double x, double y, double rx) { s.ellipse(x, y, rx, rx * 0.3, fill(kShadow, 0.2)); }
}  // namespace

// The outline climbs three blades from left to right and closes flat along y. At size 20 the tips
// stand 16, 20 and 14 above the foot, and the notches between them 6.
void tuft(Svg& s, double x, double y, double size, const Colour& c) {
  PathData d;
  d.M(x - size * 0.5, y)
      .Q(x - size * 0.45, y - size * 0.5, x - size * 0.6, y - size * 0.8)
      .Q(x - size * 0.2, y - size * 0.5, x - size * 0.1, y - size * 0.3)
      .Q(x - size * 0.05, y - size * 0.8, x + size * 0.05, y - size)
      .Q(x + size * 0.2, y - size * 0.6, x + size * 0.15, y - size * 0.3)
      .Q(x + size * 0.35, y - size * 0.6, x + size * 0.6, y - size * 0.7)
      .Q(x + size * 0.45, y - size * 0.35, x + size * 0.5, y)
      .Z();
  s.path(d, filled(c.str(), c.darker(0.35), size * 0.06));
}

void flower(Svg& s, double x, double y, double size, const Colour& petals) {
  s.path("M" + num(x) + "," + num(y) + " Q" + num(x - size * 0.1) + "," + num(y - size * 0.4) + " " + num(x) + "," +
             num(y - size * 0.7),
         line(Colour::hex("#3E8A3A"), size * 0.08));
  // The stalk ends at 0.7 of the size and the head is centred at 0.75, so the petals and core hide
  // the stalk's end. At size 40 the head sits 30 above the foot with r = 6.4.
  const double cy = y - size * 0.75, r = size * 0.16;
  for (int i = 0; i < 5; ++i) {
    // Starts at -90 degrees, which is straight up with y running downwards, then steps by a fifth
    // of a turn so the petals close the ring evenly.
    const double a = rad(-90 + i * 72);
    s.circle(x + std::cos(a) * r * 1.2, cy + std::sin(a) * r * 1.2, r,
             filled(petals.str(), petals.darker(0.4), size * 0.04));
  }
  // Each petal's inner edge stops 0.2 r from the centre, leaving a small hole. The core, 0.8 r
  // wide from centre to rim, must come last to cover it.
  s.circle(x, cy, r * 0.8, filled("#FFD23A", Colour::hex("#B8860B"), size * 0.04));
}

void bush(Svg& s, double x, double y, double size, const Colour& c) {
  ground(s, x, y, size * 0.6);
  const std::string g = s.radial({{0, c.lighter(0.3)}, {1, c.darker(0.15)}}, 35, 30, 75);
  const Style st = filled(g, c.darker(0.45), size * 0.05);
  // The side circles have equal radius and height above y, so they just touch the ground. The top
  // circle follows them to hide their inner edges; at size 100 its bottom is 12 above the foot and
  // its top 88.
  s.circle(x - size * 0.3, y - size * 0.3, size * 0.3, st);
  s.circle(x + size * 0.3, y - size * 0.3, size * 0.3, st);
  s.circle(x, y - size * 0.5, size * 0.38, st);
  s.ellipse(x - size * 0.12, y - size * 0.7, size * 0.14, size * 0.07, fill(white, 0.35));
}

void roundTree(Svg& s, double x, double y, double size, const Colour& c) {
  ground(s, x, y, size * 0.45);
  // The trunk is drawn first and reaches 0.45 of the size, while the crown's lower edge is at
  // 0.34, so the crown covers the join.
  s.rect(x - size * 0.07, y - size * 0.45, size * 0.14, size * 0.45, size * 0.04,
         filled("#9A6A44", Colour::hex("#5E3A1E"), size * 0.04));
  const std::string g = s.radial({{0, c.lighter(0.3)}, {1, c.darker(0.2)}}, 35, 30, 75);
  s.circle(x, y - size * 0.68, size * 0.34, filled(g, c.darker(0.45), size * 0.04));
  s.ellipse(x - size * 0.12, y - size * 0.85, size * 0.12, size * 0.06, fill(white, 0.35));
}

void pine(Svg& s, double x, double y, double size, const Colour& c, bool snow) {
  ground(s, x, y, size * 0.35);
  // The trunk's corner radius and edge width are a fixed 2, unlike the tiers, whose edges scale
  // with the size. Its top at 0.22 runs behind the lowest tier, which starts at 0.18.
  s.rect(x - size * 0.06, y - size * 0.22, size * 0.12, size * 0.22, 2, filled("#8A5A34", Colour::hex("#4E301A"), 2));
  const Colour rim = c.darker(0.45);
  // Tiers go from the bottom up so that each overlaps the one beneath. At size 100 their bases are
  // 18, 43 and 68 above the foot, their tips 54, 79 and 104, and their half widths 36, 28 and 20.
  for (int tier = 0; tier < 3; ++tier) {
    const double base = y - size * (0.18 + tier * 0.25), half = size * (0.36 - tier * 0.08);
    const double top = base - size * 0.36;
    PathData d;
    d.M(x - half, base).L(x, top).L(x + half, base).Q(x, base + size * 0.06, x - half, base).Z();
    s.path(d, filled(c.str(), rim, size * 0.04));
    if (snow) {
      // The cap ends halfway down the tier, where the tier is 0.5 of `half` wide to each side;
      // 0.45 keeps the snow inside the slopes. It is drawn within the loop so the next tier covers
      // the top of this cap.
      PathData cap;
      cap.M(x - half * 0.45, top + size * 0.18)
          .L(x, top)
          .L(x + half * 0.45, top + size * 0.18)
          .Q(x, top + size * 0.12, x - half * 0.45, top + size * 0.18)
          .Z();
      s.path(cap, filled("#FFFFFF", Colour::hex("#9FB8D0"), size * 0.025));
    }
  }
}

void rock(Svg& s, double x, double y, double size, const Colour& c, bool snow) {
  ground(s, x, y, size * 0.55);
  PathData d;
  d.M(x - size * 0.5, y)
      .Q(x - size * 0.55, y - size * 0.45, x - size * 0.15, y - size * 0.55)
      .Q(x + size * 0.3, y - size * 0.65, x + size * 0.5, y - size * 0.25)
      .Q(x + size * 0.55, y, x + size * 0.3, y)
      .Z();
  const std::string g = s.linear({{0, c.lighter(0.25)}, {1, c.darker(0.15)}});
  s.path(d, filled(g, c.darker(0.45), size * 0.05));
  // Snow and the pale highlight take the same upper part of the stone, so only one of them is
  // drawn.
  if (snow) {
    PathData cap;
    cap.M(x - size * 0.4, y - size * 0.35)
        .Q(x - size * 0.2, y - size * 0.62, x + size * 0.2, y - size * 0.58)
        .Q(x + size * 0.42, y - size * 0.45, x + size * 0.45, y - size * 0.3)
        .Q(x, y - size * 0.38, x - size * 0.4, y - size * 0.35)
        .Z();
    s.path(cap, filled("#FFFFFF", Colour::hex("#A9C0D6"), size * 0.03));
  } else {
    s.ellipse(x - size * 0.12, y - size * 0.42, size * 0.16, size * 0.06, fill(white, 0.35));
  }
}

void mushroom(Svg& s, double x, double y, double size, const Colour& cap, bool glow) {
  // The glow goes underneath everything else and fades to zero opacity at its rim, so no edge
  // shows against the background.
  if (glow) s.circle(x, y - size * 0.6, size * 0.9, fill(s.radial({{0, cap, 0.5}, {1, cap, 0}})));
  ground(s, x, y, size * 0.3);
  s.rect(x - size * 0.12, y - size * 0.5, size * 0.24, size * 0.5, size * 0.1,
         filled("#FFF1DC", Colour::hex("#B59A7A"), size * 0.04));
  PathData d;
  d.M(x - size * 0.45, y - size * 0.45)
      .Q(x - size * 0.4, y - size * 0.95, x, y - size * 0.95)
      .Q(x + size * 0.4, y - size * 0.95, x + size * 0.45, y - size * 0.45)
      .Z();
  s.path(d, filled(cap.str(), cap.darker(0.45), size * 0.05));
  s.circle(x - size * 0.18, y - size * 0.7, size * 0.07, fill(white, 0.9));
  s.circle(x + size * 0.15, y - size * 0.78, size * 0.06, fill(white, 0.9));
  s.circle(x + size * 0.25, y - size * 0.58, size * 0.05, fill(white, 0.9));
}

void palm(Svg& s, double x, double y, double size) {
  ground(s, x, y, size * 0.3);
  PathData trunk;
  trunk.M(x, y).Q(x + size * 0.05, y - size * 0.45, x + size * 0.2, y - size * 0.8);
  // One path is stroked twice because a line has a single colour. The narrower light stroke leaves
  // a dark rim of 0.025 of the size on each side, so the dark one must come first.
  s.path(trunk, line(Colour::hex("#6E4A2A"), size * 0.13));
  s.path(trunk, line(Colour::hex("#B9895A"), size * 0.08));
  // This is the end point of the trunk's curve. Change both together, or the leaves come away from
  // the trunk.
  const double tx = x + size * 0.2, ty = y - size * 0.8;
  const Colour leaf = Colour::hex("#3FA34D");
  for (int i = 0; i < 5; ++i) {
    // The angles are -170, -130, -90, -50 and -10 degrees, a fan over the upper half.
    const double a = rad(-170 + i * 40);
    // The added 0.12 makes the leaves droop. The outermost tips end about 0.07 of the size below
    // the crown, while the middle one ends 0.18 above it.
    const double ex = tx + std::cos(a) * size * 0.45, ey = ty + std::sin(a) * size * 0.3 + size * 0.12;
    PathData d;
    d.M(tx, ty)
        .Q(tx + std::cos(a) * size * 0.3, ty + std::sin(a) * size * 0.35 - size * 0.1, ex, ey)
        .Q(tx + std::cos(a) * size * 0.2, ty + std::sin(a) * size * 0.15, tx, ty)
        .Z();
    s.path(d, filled(leaf.str(), leaf.darker(0.45), size * 0.03));
  }
  // Drawn after the leaves, so the nuts cover the point where they all meet.
  s.circle(tx - size * 0.04, ty + size * 0.04, size * 0.05, fill(Colour::hex("#7A4A22")));
  s.circle(tx + size * 0.05, ty + size * 0.05, size * 0.05, fill(Colour::hex("#7A4A22")));
}

void starfish(Svg& s, double x, double y, double size) {
  const Colour c = Colour::hex("#F27A52");
  s.path(starPath(x, y - size * 0.4, size * 0.45, size * 0.2, 10), filled(c.str(), c.darker(0.45), size * 0.06));
  s.circle(x, y - size * 0.42, size * 0.05, fill(white, 0.7));
}

void shell(Svg& s, double x, double y, double size) {
  const Colour c = Colour::hex("#FFD7C2");
  PathData d;
  d.M(x - size * 0.4, y - size * 0.1)
      .Q(x - size * 0.35, y - size * 0.7, x, y - size * 0.7)
      .Q(x + size * 0.35, y - size * 0.7, x + size * 0.4, y - size * 0.1)
      .L(x, y)
      .Z();
  s.path(d, filled(c.str(), Colour::hex("#B07A60"), size * 0.05));
  // Three ribs spread from one point near the hinge and stop just short of the shell's upper
  // outline.
  for (int i = -1; i <= 1; ++i) {
    s.path("M" + num(x) + "," + num(y - size * 0.05) + " L" + num(x + i * size * 0.22) + "," + num(y - size * 0.6),
           line(Colour::hex("#D9A58A"), size * 0.04));
  }
}

void snowman(Svg& s, double x, double y, double size) {
  ground(s, x, y, size * 0.3);
  const Style body = filled("#FFFFFF", Colour::hex("#8FA8C4"), size * 0.04);
  s.circle(x, y - size * 0.22, size * 0.22, body);
  s.circle(x, y - size * 0.58, size * 0.16, body);
  s.circle(x - size * 0.05, y - size * 0.62, size * 0.025, fill(look::pal::ink));
  s.circle(x + size * 0.05, y - size * 0.62, size * 0.025, fill(look::pal::ink));
  PathData nose;
  nose.M(x, y - size * 0.58).L(x + size * 0.14, y - size * 0.56).L(x, y - size * 0.54).Z();
  s.path(nose, fill(Colour::hex("#F08A24")));
  // The head overlaps the body by only 0.02 of the size; the scarf, from 0.40 to 0.46 above the
  // foot, hides that seam.
  s.rect(x - size * 0.17, y - size * 0.46, size * 0.34, size * 0.06, size * 0.03, fill(Colour::hex("#E04B3C")));
  s.rect(x - size * 0.11, y - size * 0.9, size * 0.22, size * 0.18, size * 0.02, fill(Colour::hex("#3A2740")));
  s.rect(x - size * 0.17, y - size * 0.74, size * 0.34, size * 0.04, size * 0.02, fill(Colour::hex("#3A2740")));
}

void pond(Svg& s, double x, double y, double rx, double ry, bool ice) {
  const Colour water = ice ? Colour::hex("#CDEBFA") : Colour::hex("#6CC3E8");
  // The bank is a slightly larger ellipse set lower and drawn first. With ry = 50 it spans y - 49
  // to y + 61 while the water spans y - 50 to y + 50, so the bank shows below and at the sides but
  // not at the top.
  s.ellipse(x, y + ry * 0.12, rx * 1.04, ry * 1.1, fill(ice ? Colour::hex("#9CC3DC") : Colour::hex("#4E8A3A")));
  const std::string g = s.radial({{0, water.lighter(0.35)}, {1, water}}, 35, 35, 70);
  s.ellipse(x, y, rx, ry, filled(g, water.darker(0.3), 3));
  s.path("M" + num(x - rx * 0.5) + "," + num(y - ry * 0.25) + " Q" + num(x - rx * 0.2) + "," + num(y - ry * 0.45) +
             " " + num(x + rx * 0.15) + "," + num(y - ry * 0.4),
         line(white, ry * 0.12, 0.7));
}

void firefly(Svg& s, double x, double y, double size) {
  const Colour c = Colour::hex("#FFF27A");
  s.circle(x, y, size, fill(s.radial({{0, c, 0.7}, {0.4, c, 0.25}, {1, c, 0}})));
  s.circle(x, y, size * 0.18, fill(Colour::hex("#FFFBD0")));
}

void crystal(Svg& s, double x, double y, double size) {
  const Colour c = Colour::hex("#8FD8FF");
  s.circle(x, y - size * 0.4, size * 0.7, fill(s.radial({{0, c, 0.4}, {1, c, 0}})));
  for (int i = -1; i <= 1; ++i) {
    // `w` is half a shard's width and the feet are 0.2 of the size apart, so neighbouring shards
    // overlap at the ground, the later one in front.
    const double h = size * (i == 0 ? 0.9 : 0.6), w = size * 0.16;
    const double bx = x + i * size * 0.2;
    PathData d;
    d.M(bx - w, y).L(bx - w, y - h * 0.75).L(bx, y - h).L(bx + w, y - h * 0.75).L(bx + w, y).Z();
    // Each shard turns about its own foot, so the feet stay on y while the outer two lean 18
    // degrees away from the middle. The group must be closed in the same round, or the next shard
    // would inherit the tilt.
    s.open(rotate(i * 18, bx, y));
    s.path(d, filled(c.str(), c.darker(0.5), size * 0.04));
    s.path("M" + num(bx - w * 0.4) + "," + num(y - h * 0.2) + " L" + num(bx - w * 0.4) + "," + num(y - h * 0.7),
           line(white, w * 0.35, 0.7));
    s.close();
  }
}

void log(Svg& s, double x, double y, double size) {
  ground(s, x, y, size * 0.55);
  s.rect(x - size * 0.5, y - size * 0.36, size, size * 0.34, size * 0.17,
         filled("#A8703E", Colour::hex("#5E3A1E"), size * 0.04));
  // The cut end is centred at 0.19, the middle of the trunk's height, with the same half height of
  // 0.17. It reaches 0.02 of the size past the trunk to cover its rounded end.
  s.ellipse(x + size * 0.42, y - size * 0.19, size * 0.1, size * 0.17,
            filled("#E8C08A", Colour::hex("#5E3A1E"), size * 0.03));
  s.path(
      "M" + num(x - size * 0.35) + "," + num(y - size * 0.26) + " L" + num(x + size * 0.2) + "," + num(y - size * 0.26),
      line(Colour::hex("#C9905A"), size * 0.04));
}

void patch(Svg& s, double x, double y, double rx, double ry, const Colour& c, double opacity) {
  s.ellipse(x, y, rx, ry, fill(c, opacity));
}

}  // namespace uiartgen::scenery
