/*
 * Draws small cartoon pictures, from single stars and coins to whole goal icons, by appending SVG
 * shapes to the Svg passed in. Later shapes lie over earlier ones, so the order of calls inside a
 * function is its layering. Sizes are fractions of r, or of size / 100, so a drawing keeps its
 * proportions at any scale. goalArt combines the other drawings with art fetched through
 * drawPlayArt, and miniBubble takes its colour from the palette in force when it is called. Both
 * the palette and the art folder must therefore be set before drawing starts, as main does.
 */
#include "tools/uiartgen/items.h"

#include <cmath>

#include "tools/uiartgen/drawn_palette.h"
#include "tools/uiartgen/embed.h"
#include "tools/uiartgen/glyphs.h"
#include "tools/uiartgen/look.h"

namespace uiartgen {

using look::pal::ink;
using look::pal::white;

namespace {

std::string pt(double x, double y) { return drawing::pointText(x, y); }

// The board's colour symbols, in a -1..1 box (kept the same as on the bubbles themselves).
std::string symbolPath(int colour) {
  // Colours 1 to 5 have their own case; 6 and any value outside the range get the last shape, the
  // moon.
  switch (colour) {
    case 1:
      return "M0,0.86 C-0.2,0.68 -1,0.2 -1,-0.32 C-1,-0.78 -0.55,-0.98 -0.26,-0.86 C-0.1,-0.8 0,-0.66 "
             "0,-0.56 C0,-0.66 0.1,-0.8 0.26,-0.86 C0.55,-0.98 1,-0.78 1,-0.32 C1,0.2 0.2,0.68 0,0.86 Z";
    case 2: return starPath(0, 0.06, 1.02, 0.47);
    case 3: return "M-0.74,0.8 C-0.98,-0.1 -0.35,-0.9 0.9,-0.9 C0.92,0.3 0.12,1 -0.74,0.8 Z";
    case 4:
      return "M0,-1 C0.36,-0.5 0.76,-0.06 0.76,0.34 C0.76,0.78 0.42,1 0,1 C-0.42,1 -0.76,0.78 "
             "-0.76,0.34 C-0.76,-0.06 -0.36,-0.5 0,-1 Z";
    case 5: return "M-0.98,-0.28 L-0.52,-0.84 L0.52,-0.84 L0.98,-0.28 L0,0.96 Z";
    default: return "M0.15,-0.94 A0.95,0.95 0 1 0 0.88,0.37 A0.78,0.78 0 0 1 0.15,-0.94 Z";
  }
}

// The board's colours, from the game's own table, so the interface never disagrees with it.
Colour bubbleColour(int colour) {
  // The drawn palette is read afresh on each call, so the same colour number gives another base
  // after setDrawnPalette.
  const core::Rgb c = core::kindColour(drawnPalette(), colour);
  return {double(c.r), double(c.g), double(c.b)};
}

void sphere(Svg& s, double cx, double cy, double r, const Colour& base) {
  // The gradient's centre sits up and to the left, about 0.48 r from the ball's own centre. The
  // far rim is then 1.48 r away, so with a radius of 1.42 r the darkest stop is reached just
  // inside the lower right edge.
  const std::string body = s.radialUser({{0, base.lighter(0.55)}, {0.42, base}, {1, base.darker(0.32)}}, cx - 0.32 * r,
                                        cy - 0.36 * r, 1.42 * r);
  // A stroke straddles its path, so the circle is pulled in by half the rim to keep the outer edge
  // at r. For r = 36 the rim is 3, the circle 34.5 and the outside again 36.
  const double rim = look::edge(r);
  s.circle(cx, cy, r - rim / 2, filled(body, base.darker(0.45), rim));
}

// Two white spots at the upper left: a tilted ellipse and a small dot beside it. miniBubble calls
// this last so that the gloss lies over the symbol too.
void shine(Svg& s, double cx, double cy, double r) {
  const double hx = cx - 0.34 * r, hy = cy - 0.42 * r;
  s.open(rotate(-38, hx, hy));
  s.ellipse(hx, hy, 0.34 * r, 0.19 * r, fill(white, 0.85));
  s.close();
  s.circle(cx + 0.02 * r, cy - 0.62 * r, 0.07 * r, fill(white, 0.7));
}

}  // namespace

// Walks ten corners 36 degrees apart, taking the outer radius on even steps and the inner on odd
// ones. With y pointing down, -90 degrees is straight up, so an unturned star has its first point
// at (cx, cy - outer) and its first notch at -54 degrees.
std::string starPath(double cx, double cy, double outer, double inner, double turnDeg) {
  PathData d;
  for (int i = 0; i < 10; ++i) {
    const double a = rad(-90 + turnDeg + i * 36);
    const double r = (i % 2 == 0) ? outer : inner;
    if (i == 0) d.M(cx + r * std::cos(a), cy + r * std::sin(a));
    else d.L(cx + r * std::cos(a), cy + r * std::sin(a));
  }
  d.Z();
  return d.str();
}

void softShadow(Svg& s, double cx, double cy, double rx, double ry, double opacity) {
  const Colour c = Colour::hex("#1A1228");
  // The last stop is fully transparent, so the shadow has no visible rim. With the default opacity
  // of 0.3 the stop at 0.6 is 0.18.
  s.ellipse(cx, cy, rx, ry, fill(s.radial({{0, c, opacity}, {0.6, c, opacity * 0.6}, {1, c, 0}})));
}

void star(Svg& s, double cx, double cy, double r, double turnDeg) {
  const Colour rim = Colour::hex("#B8650F");
  const std::string body =
      s.radialUser({{0, Colour::hex("#FFF3A6")}, {0.45, Colour::hex("#FFCD33")}, {1, Colour::hex("#F29A12")}},
                   cx - r * 0.25, cy - r * 0.35, r * 1.25);
  Style st = filled(body, rim, r * 0.1);
  // A five-pointed star reaches r above its centre but only about 0.81 r below it, so it is moved
  // down by 0.05 r to look centred. starSocket uses the same shift and radii; change both together
  // or a star no longer covers its socket.
  s.path(starPath(cx, cy + r * 0.05, r, r * 0.5, turnDeg), st);
  // starPath turns its own points, but the glint is written for an upright star and needs this
  // group to turn with it.
  s.open(rotate(turnDeg, cx, cy));
  PathData glint;
  glint.M(cx - r * 0.42, cy - r * 0.02).Q(cx - r * 0.3, cy - r * 0.32, cx - r * 0.06, cy - r * 0.42);
  s.path(glint, line(white, r * 0.12, 0.75));
  s.close();
}

void starSocket(Svg& s, double cx, double cy, double r, double turnDeg, bool onDark) {
  Style st = onDark ? filled(Colour::hex("#8E78B0").str(), Colour::hex("#CDBDE6"), r * 0.1)
                    : filled(Colour::hex("#6B4A2E").str(), Colour::hex("#C9A26A"), r * 0.1);
  // The opacity applies to the fill and the outline together, so the background shows through the
  // whole empty place.
  st.opacity = onDark ? 0.7 : 0.35;
  s.path(starPath(cx, cy + r * 0.05, r, r * 0.5, turnDeg), st);
}

void heart(Svg& s, double cx, double cy, double size) {
  // symbolPath works in a -1..1 box, two units wide, hence half the size as the scale. Everything
  // inside the group is in those box units, including the outline: at size 40 the scale is 20 and
  // the 0.1 stroke comes out 2 wide.
  const double k = size / 2;
  const Colour base = Colour::hex("#F0435A");
  s.open(translate(cx, cy) + " " + scale(k));
  const std::string body =
      s.radialUser({{0, base.lighter(0.5)}, {0.5, base}, {1, base.darker(0.25)}}, -0.35, -0.45, 1.4);
  s.path(symbolPath(1), filled(body, base.darker(0.45), 0.1));
  s.open(rotate(-35, -0.5, -0.45));
  s.ellipse(-0.5, -0.45, 0.24, 0.13, fill(white, 0.75));
  s.close();
  s.close();
}

void coin(Svg& s, double cx, double cy, double r) {
  const Colour gold = Colour::hex("#FFC533");
  const Colour rim = Colour::hex("#B86E12");
  // The same disc, 0.12 r lower and in the rim colour, shows below the face as the coin's
  // thickness. The drawing therefore reaches further down than cy + r.
  s.ellipse(cx, cy + r * 0.12, r, r, fill(rim));
  const std::string face = s.radialUser({{0, Colour::hex("#FFF0A0")}, {0.5, gold}, {1, Colour::hex("#F2A516")}},
                                        cx - r * 0.3, cy - r * 0.35, r * 1.3);
  s.circle(cx, cy, r, filled(face, rim, r * 0.1));
  s.circle(cx, cy, r * 0.7, line(Colour::hex("#E49A14"), r * 0.1));
  // A paw print on the face.
  const Colour paw = Colour::hex("#E08E10");
  s.ellipse(cx, cy + r * 0.14, r * 0.22, r * 0.18, fill(paw));
  for (int i = 0; i < 4; ++i) {
    // The toes stand at -150, -110, -70 and -30 degrees, evenly to both sides of straight up, so
    // they fan out over the pad.
    const double a = rad(-150 + i * 40);
    s.circle(cx + std::cos(a) * r * 0.36, cy + r * 0.1 + std::sin(a) * r * 0.36, r * 0.09, fill(paw));
  }
  s.open(rotate(-35, cx - r * 0.42, cy - r * 0.45));
  s.ellipse(cx - r * 0.42, cy - r * 0.45, r * 0.25, r * 0.12, fill(white, 0.7));
  s.close();
}

void padlock(Svg& s, double cx, double cy, double size) {
  // The lock is laid out in hundredths of size around its centre. The shackle's stroke tops out 52
  // units above and the body's outline ends 50.5 below, so it is slightly taller than size.
  const double k = size / 100;
  const Colour body = Colour::hex("#F2B83A");
  const Colour rim = Colour::hex("#8A5A14");
  PathData shackle;
  shackle.M(cx - 22 * k, cy - 2 * k)
      .L(cx - 22 * k, cy - 20 * k)
      .A(22 * k, 22 * k, 0, false, true, cx + 22 * k, cy - 20 * k)
      .L(cx + 22 * k, cy - 2 * k);
  // One path stroked twice: 20 units dark, then 10 units light, which leaves a 5 unit rim on each
  // side. The legs end 4 units below the body's top edge, so the body has to be drawn afterwards
  // to hide their ends.
  s.path(shackle, line(rim, 20 * k));
  s.path(shackle, line(Colour::hex("#C9CED6"), 10 * k));
  const std::string face = s.linear({{0, body.lighter(0.3)}, {1, body.darker(0.1)}});
  s.rect(cx - 34 * k, cy - 6 * k, 68 * k, 54 * k, 12 * k, filled(face, rim, 5 * k));
  s.circle(cx, cy + 16 * k, 8 * k, fill(rim));
  s.path("M" + pt(cx, cy + 16 * k) + " L" + pt(cx, cy + 32 * k), line(rim, 7 * k));
  s.rect(cx - 26 * k, cy, 34 * k, 6 * k, 3 * k, fill(white, 0.55));
}

// The crown and the side button come first because the round case must cover their lower ends. On
// the dial the ticks, the wedge, the hand and its hub follow in that order, which keeps the hand
// readable over the wedge.
void stopwatch(Svg& s, double cx, double cy, double r, double handDeg) {
  const Colour frame = Colour::hex("#2F8FDB");
  const Colour rim = frame.darker(0.5);
  s.rect(cx - r * 0.18, cy - r * 1.32, r * 0.36, r * 0.34, r * 0.08, filled(frame.str(), rim, r * 0.08));
  s.rect(cx - r * 0.3, cy - r * 1.42, r * 0.6, r * 0.18, r * 0.09, filled(frame.str(), rim, r * 0.08));
  s.open(rotate(40, cx, cy));
  s.rect(cx - r * 0.12, cy - r * 1.18, r * 0.24, r * 0.3, r * 0.06, filled(frame.str(), rim, r * 0.08));
  s.close();
  const std::string ring =
      s.radialUser({{0, frame.lighter(0.4)}, {1, frame.darker(0.1)}}, cx - r * 0.3, cy - r * 0.4, r * 1.4);
  s.circle(cx, cy, r, filled(ring, rim, r * 0.1));
  s.circle(cx, cy, r * 0.76, filled("#FFFDF5", Colour::hex("#B7D4EE"), r * 0.06));
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30);
    // Every third tick starts further in, at 0.54 r instead of 0.6 r, which marks the quarter
    // hours with longer strokes.
    const double r0 = r * (i % 3 == 0 ? 0.54 : 0.6);
    s.path("M" + pt(cx + std::cos(a) * r0, cy + std::sin(a) * r0) + " L" +
               pt(cx + std::cos(a) * r * 0.66, cy + std::sin(a) * r * 0.66),
           line(Colour::hex("#7C94B0"), r * 0.06));
  }
  // The time left as a wedge.
  const double a = rad(handDeg - 90);
  PathData wedge;
  // handDeg runs clockwise from twelve o'clock, and subtracting 90 turns it into an angle measured
  // from the right. For 250 that is 160 degrees, left and slightly down. Above 180 the large-arc
  // flag must be set, or SVG takes the short way round. Keep handDeg above 0 and below 360: at
  // either end the arc's start and end meet, and SVG draws no arc between equal points.
  wedge.M(cx, cy)
      .L(cx, cy - r * 0.48)
      .A(r * 0.48, r * 0.48, 0, handDeg > 180, true, cx + std::cos(a) * r * 0.48, cy + std::sin(a) * r * 0.48)
      .Z();
  s.path(wedge, fill(Colour::hex("#FFB03A"), 0.8));
  s.path("M" + pt(cx, cy) + " L" + pt(cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5), line(ink, r * 0.09));
  s.circle(cx, cy, r * 0.09, fill(ink));
  s.open(rotate(-35, cx - r * 0.5, cy - r * 0.55));
  s.ellipse(cx - r * 0.5, cy - r * 0.55, r * 0.26, r * 0.12, fill(white, 0.6));
  s.close();
}

void miniBubble(Svg& s, double cx, double cy, double r, int colour) {
  const Colour base = bubbleColour(colour);
  sphere(s, cx, cy, r, base);
  const double k = r * 0.42;
  const double turn = colour == 6 ? -18 : 0;
  // The group's scale maps the symbol's -1..1 box to 0.84 r across. The moon alone is tilted as
  // well.
  s.open(translate(cx, cy + r * 0.04) + " " + scale(k) + (turn != 0 ? " " + rotate(turn) : ""));
  // The group multiplies stroke widths by k, so the width is divided by k first. What remains is
  // 2.6 * r / 36: 2.6 at r = 36 and 1.3 at r = 18. r must be above zero.
  s.path(symbolPath(colour), filled(white.str(), base.darker(0.6), 2.6 / k * (r / 36)));
  s.close();
  shine(s, cx, cy, r);
}

void sparkle(Svg& s, double cx, double cy, double r, const Colour& c) {
  PathData d;
  // Each side is a curve whose control point lies close to the centre, at 0.15 r on both axes.
  // That pulls the sides inwards and leaves four sharp tips at distance r.
  d.M(cx, cy - r)
      .Q(cx + r * 0.15, cy - r * 0.15, cx + r, cy)
      .Q(cx + r * 0.15, cy + r * 0.15, cx, cy + r)
      .Q(cx - r * 0.15, cy + r * 0.15, cx - r, cy)
      .Q(cx - r * 0.15, cy - r * 0.15, cx, cy - r)
      .Z();
  s.path(d, filled(c.str(), c.darker(0.45), r * 0.12));
}

void gift(Svg& s, double cx, double cy, double size) {
  const double k = size / 100;
  const Colour box = Colour::hex("#E24A6A");
  const Colour bow = Colour::hex("#FFC533");
  const Colour rim = box.darker(0.5);
  // side mirrors the bow's loop to the left and right. Both loops start at the same point, which
  // the round knot covers later.
  for (int side = -1; side <= 1; side += 2) {
    PathData loop;
    loop.M(cx, cy - 28 * k)
        .C(cx + side * 10 * k, cy - 56 * k, cx + side * 40 * k, cy - 52 * k, cx + side * 30 * k, cy - 30 * k)
        .Z();
    s.path(loop, filled(bow.str(), bow.darker(0.45), 4 * k));
  }
  const std::string face = s.linear({{0, box.lighter(0.2)}, {1, box.darker(0.1)}});
  s.rect(cx - 38 * k, cy - 8 * k, 76 * k, 52 * k, 6 * k, filled(face, rim, 4 * k));
  // The lid reaches 2 units below the box's top edge so that no gap shows between them. The
  // vertical band then runs from the lid's top at -28 to the box's bottom at 44, over both.
  s.rect(cx - 44 * k, cy - 28 * k, 88 * k, 22 * k, 6 * k, filled(box.lighter(0.15).str(), rim, 4 * k));
  s.rect(cx - 8 * k, cy - 28 * k, 16 * k, 72 * k, 2 * k, filled(bow.str(), bow.darker(0.45), 3 * k));
  s.circle(cx, cy - 29 * k, 8 * k, filled(bow.str(), bow.darker(0.45), 3 * k));
  s.rect(cx - 36 * k, cy - 24 * k, 20 * k, 5 * k, 2.5 * k, fill(white, 0.5));
}

void finger(Svg& s, double x, double y, double size) {
  // A pointing hand in a white glove, tip at (x, y), wrist towards the lower right.
  const double k = size / 100;
  const Colour glove = Colour::hex("#FFFFFF");
  const Colour rim = Colour::hex("#4A3A5A");
  // The hand is drawn upright with the fingertip near the origin, then scaled, turned and moved.
  // The turn of -28 degrees swings the wrist to the right: the cuff's middle, near (13, 96), lands
  // at about (57, 79) before the move to (x, y).
  s.open(translate(x, y) + " " + rotate(-28) + " " + scale(k));
  softShadow(s, 8, 96, 36, 9, 0.25);
  PathData hand;
  hand.M(-9, 4)
      .L(-9, 52)
      .Q(-26, 44, -32, 52)
      .Q(-36, 60, -24, 70)
      .L(-6, 90)
      .L(30, 90)
      .Q(40, 80, 40, 62)
      .L(40, 46)
      .Q(40, 38, 32, 38)
      .Q(26, 36, 22, 42)
      .Q(22, 32, 14, 32)
      .Q(7, 32, 6, 40)
      .L(9, 4)
      .Q(9, -6, 0, -6)
      .Q(-9, -6, -9, 4)
      .Z();
  s.path(hand, filled(glove.str(), rim, 4.5));
  s.path("M 8 42 L 8 56 M 22 44 L 22 58", line(Colour::hex("#C8C0D8"), 3));
  // The cuff starts at 88, just above the glove's lower edge at 90, so it hides that edge and must
  // follow the hand.
  s.rect(-8, 88, 42, 16, 6, filled("#2F8FDB", Colour::hex("#1F4F80"), 4));
  s.ellipse(-3, 10, 3, 8, fill(Colour::hex("#E8E4F0")));
  s.close();
}

void goalArt(Svg& s, int goalType, double cx, double cy, double size) {
  const double k = size / 100;
  // A goal type without a case draws nothing and raises no error.
  switch (goalType) {
    // The crown rises 1.42 radii above the watch's centre while the case ends one radius below it,
    // so the watch is set 6 units low to balance in the box.
    case 1: stopwatch(s, cx, cy + 6 * k, 36 * k, 250); break;
    case 2:
      // The top row of bubbles under the ceiling, one freed bone flying up.
      s.rect(cx - 46 * k, cy - 6 * k, 92 * k, 7 * k, 3 * k, filled("#8D6E55", Colour::hex("#5A4030"), 2 * k));
      miniBubble(s, cx - 30 * k, cy + 18 * k, 15 * k, 1);
      miniBubble(s, cx, cy + 18 * k, 15 * k, 4);
      miniBubble(s, cx + 30 * k, cy + 18 * k, 15 * k, 3);
      drawPlayArt(s, "SavaAnimation_dogbone", cx, cy - 30 * k, 60 * k, -12);
      sparkle(s, cx + 38 * k, cy - 40 * k, 8 * k, Colour::hex("#FFD23A"));
      sparkle(s, cx - 38 * k, cy - 26 * k, 6 * k, Colour::hex("#FFD23A"));
      break;
    case 3: drawPlayArt(s, "_bubble_51", cx, cy + 2 * k, 84 * k); break;
    case 4: {
      const double r = 42 * k;
      const Colour arrow = Colour::hex("#F08A24");
      // Two arrows of 140 degrees each leave gaps of 40 degrees for the heads. The one from 180
      // passes over the top, the one from 0 under the bottom, and both run clockwise.
      for (double from : {180.0, 0.0}) {
        PathData a;
        a.M(cx + r * std::cos(rad(from)), cy + r * std::sin(rad(from)))
            .A(r, r, 0, false, true, cx + r * std::cos(rad(from + 140)), cy + r * std::sin(rad(from + 140)));
        s.path(a, line(arrow.darker(0.5), 12 * k));
        s.path(a, line(arrow, 6 * k));
        const double ang = from + 140;
        const double ex = cx + r * std::cos(rad(ang)), ey = cy + r * std::sin(rad(ang));
        // (tx, ty) is the direction of travel at the arc's end and (nx, ny) points outwards along
        // the radius. The head's tip lies 12 units ahead of the end, and its base 3 units behind
        // and 10 to either side, so it follows the circle.
        const double tx = -std::sin(rad(ang)), ty = std::cos(rad(ang));
        const double nx = std::cos(rad(ang)), ny = std::sin(rad(ang));
        PathData head;
        head.M(ex + tx * 12 * k, ey + ty * 12 * k)
            .L(ex + nx * 10 * k - tx * 3 * k, ey + ny * 10 * k - ty * 3 * k)
            .L(ex - nx * 10 * k - tx * 3 * k, ey - ny * 10 * k - ty * 3 * k)
            .Z();
        s.path(head, filled(arrow.str(), arrow.darker(0.5), 3 * k));
      }
      drawPlayArt(s, "bubble_53", cx, cy, 62 * k);
      break;
    }
    case 5:
      drawPlayArt(s, "pot", cx, cy + 24 * k, 80 * k);
      drawPlayArt(s, "bubble_54", cx, cy - 20 * k, 50 * k);
      break;
    default: break;
  }
}

}  // namespace uiartgen
