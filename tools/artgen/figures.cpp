/*
 * Turns a few pose numbers into layered SVG shapes for the two characters. SVG paints in the order
 * shapes are added, so the sequence of calls decides what covers what. drawPup lays down shadow,
 * glow, tail, body, legs and collar inside nested transform groups, then fills a HeadPose and
 * hands it to drawPupHead, which opens a group of its own. drawMonster works in a single group
 * centred on the blob. Both figures get their eyes from drawEye, and a group that is opened has to
 * be closed again before the function returns.
 */
#include "tools/artgen/figures.h"

#include <cmath>

#include "tools/common/pup.h"

namespace artgen {
namespace {

namespace pup = drawing::pup;
const Colour kWhite = pup::white;
const Colour kFur = pup::fur;
const Colour kFurDark = pup::furDark;
const Colour kEar = pup::ear;
const Colour kCream = pup::cream;
const Colour kInk = pup::ink;
const Colour kCollar = pup::collar;

// Joins a point as "x,y" for path data.
std::string P(double x, double y) { return num(x) + "," + num(y); }

// Eyes shared by both figures. (x, y) centre, s radius.
void drawEye(Svg& svg, Eyes eyes, double x, double y, double s, double lookX, double lookY, Colour lid, bool left,
             double weight) {
  // The look offsets move the pupil by at most a quarter of s for inputs within -1..1. Closed,
  // Happy and Dizzy ignore them. The lid colour matters only to Narrow, and left mirrors the lid
  // slope and the spiral.
  switch (eyes) {
    case Eyes::Open:
    case Eyes::Wide:
    case Eyes::Sad:
    case Eyes::Sparkle: {
      // Wide enlarges the pupil by a quarter: with s = 7 its half-height becomes 8.75. The
      // highlights grow too, but their offsets stay tied to s.
      double k = (eyes == Eyes::Wide) ? 1.25 : 1.0;
      double px = x + lookX * s * 0.25, py = y + lookY * s * 0.25;
      svg.add(ellipse(px, py, s * 0.82 * k, s * k, fill(kInk)));
      // Highlights are placed from the shifted pupil (px, py), so they travel with the gaze.
      svg.add(circle(px - s * 0.3, py - s * 0.38, s * 0.34 * k, fill(kWhite)));
      svg.add(circle(px + s * 0.28, py + s * 0.34, s * 0.15 * k, fill(kWhite, 0.85)));
      if (eyes == Eyes::Sparkle) {
        // A four-pointed star replaces the plain glint visually by covering it, so it must come
        // after the circles.
        auto st = starPoints(px - s * 0.25, py - s * 0.3, s * 0.6, s * 0.18, 4);
        svg.add(polygon(st, fill(kWhite)));
      }
      if (eyes == Eyes::Sad) {
        // A heavy upper lid.
        svg.add(path(pup::sadLid(x, y, s, left), stroke(kInk, weight * 0.8)));
      }
      break;
    }
    case Eyes::Closed: svg.add(path(pup::closedEye(x, y, s), stroke(kInk, weight))); break;
    case Eyes::Happy: svg.add(path(pup::happyEye(x, y, s), stroke(kInk, weight))); break;
    case Eyes::Narrow: {
      // Narrow follows lookX only; the vertical position is fixed because the lid hides the upper
      // half.
      double px = x + lookX * s * 0.25;
      svg.add(ellipse(px, y + s * 0.1, s * 0.8, s * 0.8, fill(kInk)));
      // The glint goes in before the lid patch, which covers whatever part of it lies above the
      // lid's lower edge.
      svg.add(circle(px - s * 0.28, y - s * 0.05, s * 0.25, fill(kWhite)));
      // Lid over the top half.
      svg.add(path("M" + P(x - s * 1.15, y + s * 0.05) + " L" + P(x - s * 1.15, y - s * 1.1) + " L" +
                       P(x + s * 1.15, y - s * 1.1) + " L" + P(x + s * 1.15, y + s * 0.05) + " Z",
                   fill(lid)));
      // The lid edge dips towards the middle of the face. The left eye runs from -0.2 s at its
      // outer end to 0.15 s at its inner end, and the right eye is the mirror image.
      svg.add(path(
          "M" + P(x - s * 1.05, y + s * (left ? -0.2 : 0.15)) + " L" + P(x + s * 1.05, y + s * (left ? 0.15 : -0.2)),
          stroke(kInk, weight)));
      break;
    }
    case Eyes::Dizzy: {
      std::vector<Pt> pts;
      // Fifteen points 50 degrees apart cover 700 degrees, just under two turns, while the radius
      // grows from 0.15 s to s.
      for (int k = 0; k <= 14; ++k) {
        // The sign makes the two spirals wind in opposite directions.
        double a = rad(k * 50.0) * (left ? 1 : -1);
        double rr = s * (0.15 + 0.85 * k / 14.0);
        pts.emplace_back(x + rr * std::cos(a), y + rr * std::sin(a));
      }
      svg.add(path(smoothOpen(pts), stroke(kInk, weight * 0.8)));
      break;
    }
  }
}

}  // namespace

// Draws from back to front: ears, skull, patch, muzzle, cheeks, eyes, mouth, nose. Measurements
// are fractions of r, so the head scales as a whole. It may be called inside an open group, as
// drawPup does, and then inherits that group's transform.
void drawPupHead(Svg& svg, const HeadPose& h) {
  const double r = h.r;
  const double w = pup::lineWeight(r);
  // Moving the origin to the head's centre lets the coordinates below be relative to it, and makes
  // the tilt turn about that centre.
  svg.open(translate(h.cx, h.cy) + " " + rotate(h.tilt));
  // Ears hang from the top of the skull and swing up as they perk.
  for (int side : {-1, 1}) {
    const pup::Ear ear = pup::earAt(r, side, h.earLift);
    // The style helper returns attribute text, so the transform can simply be appended. The ear
    // turns about its own hinge, and the skull drawn next covers whatever overlaps it.
    svg.add(path(smoothClosed(ear.outline), fillStroke(kEar, kEar.darker(0.45), w) + " transform=\"" +
                                                rotate(ear.swing, ear.hinge.first, ear.hinge.second) + "\""));
  }
  // The gradient's centre sits up and to the left, which puts the light there; drawPup's body and
  // the monster use the same idea.
  std::string furG =
      svg.radialUser({{0, kFur.lighter(0.35)}, {0.5, kFur}, {1, kFur.darker(0.18)}}, -0.32 * r, -0.42 * r, 1.5 * r);
  svg.add(path(smoothClosed(pup::skull(r)), fillStroke(furG, kFurDark, w)));
  // A darker patch over one eye gives the pup its face.
  svg.add(ellipse(0.38 * r, -0.12 * r, 0.3 * r, 0.32 * r,
                  fill(kEar, 0.55) + " transform=\"rotate(-20 " + num(0.38 * r) + " " + num(-0.12 * r) + ")\""));
  svg.add(ellipse(0, 0.38 * r, 0.5 * r, 0.36 * r, fill(kCream)));
  if (h.blush) {
    svg.add(ellipse(-0.62 * r, 0.22 * r, 0.16 * r, 0.09 * r, fill(pup::blush, 0.55)));
    svg.add(ellipse(0.62 * r, 0.22 * r, 0.16 * r, 0.09 * r, fill(pup::blush, 0.55)));
  }
  double es = 0.14 * r;
  // Here left means the negative x side of the picture. With r = 50 the eye radius is 7 and the
  // centres lie 18 units either side of the middle.
  drawEye(svg, h.eyes, -0.36 * r, -0.1 * r, es, h.lookX, h.lookY, kFur, true, w * 1.1);
  drawEye(svg, h.eyes, 0.36 * r, -0.1 * r, es, h.lookX, h.lookY, kFur, false, w * 1.1);
  // Mouth, under the nose.
  double my = pup::mouthY(r);
  switch (h.mouth) {
    case Mouth::Smile: svg.add(path(pup::smile(r), stroke(kInk, w * 0.9))); break;
    case Mouth::Open:
    case Mouth::Grin:
    case Mouth::Tongue: {
      // With r = 50 a grin opens 17 units deep, the other two 13.
      double depth = (h.mouth == Mouth::Grin) ? 0.34 * r : 0.26 * r;
      svg.add(path(pup::openMouth(r, depth), fillStroke(pup::mouthInside, kInk, w * 0.8)));
      svg.add(ellipse(0, my + depth * 0.72, 0.13 * r, 0.08 * r, fill(pup::tongue)));
      // The hanging tongue is added over the open mouth, so it covers the mouth's lower outline.
      if (h.mouth == Mouth::Tongue) {
        svg.add(path(pup::tongueOut(r, depth), fillStroke(pup::tongue, pup::tongueEdge, w * 0.7)));
      }
      break;
    }
    case Mouth::Frown: svg.add(path(pup::frown(r), stroke(kInk, w * 0.9))); break;
    case Mouth::Small:
      svg.add(ellipse(0, my + 0.08 * r, 0.08 * r, 0.1 * r, fillStroke(pup::mouthInside, kInk, w * 0.6)));
      break;
    // The pup has no separate drawing for Teeth; it shares the flat line, and the monster draws
    // the two differently.
    case Mouth::Flat:
    case Mouth::Teeth:
      svg.add(path("M" + P(-0.16 * r, my + 0.06 * r) + " L" + P(0.16 * r, my + 0.06 * r), stroke(kInk, w * 0.9)));
      break;
  }
  // Nose on top of the mouth line.
  svg.add(path(pup::nose(r), fill(kInk)));
  svg.add(ellipse(-0.04 * r, 0.2 * r, 0.05 * r, 0.025 * r, fill(kWhite, 0.8)));
  svg.close();
}

namespace {

// pup::leg supplies both the limb's path and the foot point, so the paw stays attached at any
// angle or reach. side is -1 for the left leg and 1 for the right.
void drawLeg(Svg& svg, double sx, double sy, int side, double angle, double reach, double w) {
  const pup::Leg leg = pup::leg(sx, sy, side, angle, reach);
  const double a = rad(angle), ex = leg.footX, ey = leg.footY;
  edgedStroke(svg, leg.d, kFur, kFurDark, 20, w);
  // The paw is painted after the limb so that it hides the limb's end.
  svg.add(circle(ex, ey, 12, fillStroke(kCream, kFurDark, w)));
  double ta = a + rad(side > 0 ? 0 : 0);
  for (int t = -1; t <= 1; t += 2) {
    double tx = ex + side * 6 * std::sin(ta) + t * 3.5 * std::cos(ta),
           ty = ey + 6 * std::cos(ta) - t * 3.5 * side * std::sin(ta) * 0;
    svg.add(path("M" + P(ex + t * 4 * std::cos(ta), ey - t * 4 * std::sin(ta) * side) + " L" + P(tx, ty),
                 stroke(kFurDark, 1.6, 0.7)));
  }
}

}  // namespace

// Works in fixed coordinates with the middle at x = 120. The shadow, glow and sparkles are drawn
// outside the two groups, so lean, lift and squash don't move them.
void drawPup(Svg& svg, const PupPose& p) {
  const double w = 3;
  const double groundY = pup::kGroundY;
  softShadow(svg, 120, groundY + 2, 78, 11, 0.32 * p.shadow);
  // At zero the glow is skipped and no gradient is made. Otherwise aura scales the two inner
  // stops: 0.5 gives opacities 0.35 and 0.175. The outer stop is transparent at the circle's rim,
  // so no edge shows.
  if (p.aura > 0) {
    std::string g = svg.radialUser({{0, Colour::hex(0xfff3a0), 0.7 * p.aura},
                                    {0.55, Colour::hex(0xffd23a), 0.35 * p.aura},
                                    {1, Colour::hex(0xffb000), 0}},
                                   120, 128, 112);
    svg.add(circle(120, 128, 112, fill(g)));
  }
  // Feet stay on the ground: a downward bob becomes extra squash.
  double lift = std::min(p.bob, 0.0), squash = p.squash + std::max(p.bob, 0.0) / 100;
  // The pivot is on the ground, so leaning keeps the feet in place. The lift is applied before the
  // rotation and therefore follows the leaning axis.
  svg.open(rotate(p.lean, 120, groundY) + " " + translate(0, lift));
  // Transforms apply from right to left: move the ground point to the origin, scale, move back.
  // That keeps the ground line fixed, and a squash of 0.2 makes the pup 1.2 times as wide and 0.8
  // times as high.
  svg.open(translate(120, groundY) + " " + scale(1 + squash, 1 - squash) + " " + translate(-120, -groundY));
  // Tail behind the body.
  {
    const double tx = pup::kTailX, ty = pup::kTailY;
    // The tail swings about its root, and the pale tip is inside the same group so that it swings
    // along.
    svg.open(rotate(p.tail, tx, ty));
    edgedStroke(svg, pup::tail(), kFur, kFurDark, 14, w);
    svg.add(circle(tx + 34, ty - 44, 7.5, fillStroke(kCream, kFurDark, w)));
    svg.close();
  }
  // Body: a sitting pear.
  std::string bodyG = svg.radialUser({{0, kFur.lighter(0.3)}, {0.55, kFur}, {1, kFur.darker(0.2)}}, 100, 140, 95);
  svg.add(path(smoothClosed(pup::body()), fillStroke(bodyG, kFurDark, w)));
  svg.add(ellipse(120, 184, 26, 30, fill(kCream)));
  // Hind paws.
  for (int side : {-1, 1}) {
    svg.add(ellipse(120 + side * 36, 216, 20, 11, fillStroke(kCream, kFurDark, w)));
    svg.add(path(pup::hindToes(side), stroke(kFurDark, 1.6, 0.7)));
  }
  // Front legs below the head unless raised past the ears.
  bool raisedL = p.armL > 100, raisedR = p.armR > 100;
  // Up to and including 100 degrees a leg is painted here, under the collar and head; above that
  // it waits until after the head. The two pairs of tests are complementary, so a leg is drawn
  // exactly once.
  if (!raisedL) drawLeg(svg, 94, 146, -1, p.armL, p.pawReachL, w);
  if (!raisedR) drawLeg(svg, 146, 146, 1, p.armR, p.pawReachR, w);
  // Collar with a tag.
  svg.add(path(pup::collarLine(), stroke(kCollar.darker(0.4), 12)));
  // The narrower line over the 12 wide dark one leaves 2.25 units of edge on either side.
  svg.add(path(pup::collarLine(), stroke(kCollar, 7.5)));
  svg.add(circle(120, 147, 7, fillStroke(pup::tag, pup::tagEdge, 2.2)));
  svg.add(path("M117,146 L123,146", stroke(pup::tagEdge, 1.4)));
  // blush isn't copied from the pose, so the whole pup keeps HeadPose's default of true. The head
  // is drawn inside both groups, so its tilt adds to the body's lean.
  HeadPose head;
  head.cx = 120 + p.headDx;
  head.cy = 88 + p.headDy;
  head.r = 50;
  head.tilt = p.headTilt;
  head.earLift = p.earLift;
  head.lookX = p.lookX;
  head.lookY = p.lookY;
  head.eyes = p.eyes;
  head.mouth = p.mouth;
  drawPupHead(svg, head);
  if (raisedL) drawLeg(svg, 94, 146, -1, p.armL, p.pawReachL, w);
  if (raisedR) drawLeg(svg, 146, 146, 1, p.armR, p.pawReachR, w);
  svg.close();
  svg.close();
  // With no sparkles the loop body never runs, so the division by their count is not reached. Four
  // sparkles sit 90 degrees apart on an ellipse around the head.
  for (int i = 0; i < p.sparkles; ++i) {
    double a = rad(p.sparklePhase + i * 360.0 / p.sparkles);
    double x = 120 + 96 * std::cos(a), y = 96 + 70 * std::sin(a);
    // Size depends on the angle and swings between 5 and 11, so stars twinkle as the phase
    // advances.
    double s = 8 + 3 * std::sin(a * 2 + 1);
    svg.add(polygon(starPoints(x, y, s, s * 0.32, 4), fillStroke(Colour::hex(0xfff6b0), Colour::hex(0xc98a00), 1.6)));
  }
}

// Paints feet, arms and horns first so that the body covers their inner parts, then the face, and
// last the sweat, shine and sleep marks.
void drawMonster(Svg& svg, const MonsterPose& m) {
  const double r = m.r;
  // The outline is 3 wide at r = 36 and scales with r; below r = 16.8 the floor of 1.4 takes over.
  const double w = std::max(1.4, r * 3.0 / 36.0);
  const Colour dark = m.body.darker(0.45);
  svg.open(translate(m.cx, m.cy) + " rotate(" + num(m.lean) + ")");
  // Height changes by 0.8 of what width does: r = 64 with squash 0.2 gives rx 76.8 and ry 53.76.
  // The frame code in monster.cpp repeats the ry formula to place the blob on the ground, so the
  // two must change together.
  double rx = r * (1 + m.squash), ry = r * (1 - m.squash * 0.8);
  // Feet and arms behind the body.
  for (int side : {-1, 1}) {
    // Positions follow rx and ry while sizes use r, so feet move with the squash but keep their
    // shape.
    svg.add(ellipse(side * 0.45 * rx, ry * 0.9, 0.26 * r, 0.15 * r, fillStroke(m.body.darker(0.15), dark, w)));
    double a = (side < 0 ? m.armL : m.armR);
    double ax = side * 0.92 * rx, ay = 0.2 * ry;
    // An arm value of 30 means no rotation. Larger values raise the outer end: 70 turns the right
    // arm by -40 degrees and the left by 40, both about the shoulder point.
    svg.add(ellipse(ax + side * 0.14 * r, ay + 0.08 * r, 0.2 * r, 0.13 * r,
                    fillStroke(m.body, dark, w) + " transform=\"" + rotate(side * (30 - a), ax, ay) + "\""));
  }
  // Horns: drawn for the right side, mirrored for the left.
  for (int side : {-1, 1}) {
    // hx is not multiplied by side; the scale(-1 1) below flips the whole horn about x = 0, the
    // blob's middle.
    double hx = 0.42 * rx, hy = -0.82 * ry;
    std::string d = "M" + P(hx - 0.13 * r, hy + 0.1 * r) + " Q" + P(hx - 0.06 * r, hy - 0.3 * r) + " " +
                    P(hx + 0.14 * r, hy - 0.42 * r) + " Q" + P(hx + 0.1 * r, hy - 0.14 * r) + " " +
                    P(hx + 0.14 * r, hy + 0.1 * r) + " Z";
    svg.add(path(d, fillStroke(Colour::hex(0xF6E3B4), Colour::hex(0x8a6a3a), w * 0.9) +
                        (side < 0 ? " transform=\"scale(-1 1)\"" : "")));
  }
  std::vector<Pt> body;
  for (int i = 0; i < 14; ++i) {
    double a = rad(i * 360.0 / 14);
    double s = std::sin(a);
    // Positive s is the lower half. The lowest of the 14 points have s near 0.975 and land at
    // about 0.861 ry instead of 0.975 ry.
    double yy = ry * (s > 0 ? s * (1 - 0.12 * s) : s);  // a flatter bottom to sit on
    body.emplace_back(rx * std::cos(a) * (s > 0.6 ? 0.97 : 1.0), yy);
  }
  std::string g = svg.radialUser({{0, m.body.lighter(0.4)}, {0.5, m.body}, {1, m.body.darker(0.25)}}, -0.35 * rx,
                                 -0.42 * ry, 1.5 * r);
  svg.add(path(smoothClosed(body), fillStroke(g, dark, w)));
  svg.add(ellipse(0, 0.42 * ry, 0.52 * rx, 0.36 * ry, fill(m.body.lighter(0.35), 0.7)));
  // Spots.
  svg.add(circle(0.62 * rx, -0.35 * ry, 0.08 * r, fill(m.body.darker(0.2), 0.7)));
  svg.add(circle(0.74 * rx, -0.12 * ry, 0.05 * r, fill(m.body.darker(0.2), 0.7)));
  svg.add(circle(-0.7 * rx, 0.2 * ry, 0.06 * r, fill(m.body.darker(0.2), 0.7)));
  // Eyes: white, then the pupils.
  double ex = 0.34 * rx, ey = -0.18 * ry, es = 0.25 * r;
  // The remaining kinds, Closed, Happy and Dizzy, are line drawings and go straight onto the body
  // without a white.
  bool whites = (m.eyes == Eyes::Open || m.eyes == Eyes::Wide || m.eyes == Eyes::Narrow || m.eyes == Eyes::Sparkle ||
                 m.eyes == Eyes::Sad);
  for (int side : {-1, 1}) {
    double x = side * ex;
    if (whites) {
      double k = (m.eyes == Eyes::Wide) ? 1.15 : 1.0;
      svg.add(ellipse(x, ey, es * k, es * 1.1 * k, fillStroke(kWhite, dark, w * 0.8)));
      // Fright comes from a larger white and a smaller pupil: at r = 64 the white's half-width
      // grows from 16 to 18.4 while the pupil size drops from 8.32 to 6.08.
      double pr = (m.eyes == Eyes::Wide) ? 0.38 : 0.52;
      // Wide becomes Open here so that drawEye doesn't apply its own enlargement to the reduced
      // pupil. Sad also becomes Open, so its lid isn't drawn on the monster.
      Eyes inner = (m.eyes == Eyes::Narrow) ? Eyes::Narrow : (m.eyes == Eyes::Sparkle ? Eyes::Sparkle : Eyes::Open);
      if (inner == Eyes::Narrow) {
        drawEye(svg, Eyes::Narrow, x, ey + es * 0.1, es * 0.62, m.lookX, m.lookY, m.body, side < 0, w * 0.9);
        // Lid edge across the white too.
        svg.add(path("M" + P(x - es * 1.05, ey - es * 0.05) + " L" + P(x - es * 1.05, ey - es * 1.2) + " L" +
                         P(x + es * 1.05, ey - es * 1.2) + " L" + P(x + es * 1.05, ey - es * 0.05) + " Z",
                     fill(m.body)));
        svg.add(path("M" + P(x - es * 1.05, ey + (side < 0 ? -0.25 : 0.1) * es) + " L" +
                         P(x + es * 1.05, ey + (side < 0 ? 0.1 : -0.25) * es),
                     stroke(dark, w)));
      } else {
        // The gaze is added to the centre here and zeros are passed on, otherwise it would count
        // twice. The white stays still; a look of 1 with es = 16 moves the pupil 5.6 units.
        drawEye(svg, inner, x + m.lookX * es * 0.35, ey + m.lookY * es * 0.35 + es * 0.1, es * pr, 0, 0, m.body,
                side < 0, w * 0.9);
      }
    } else {
      drawEye(svg, m.eyes, x, ey, es * 0.8, m.lookX, m.lookY, m.body, side < 0, w);
    }
    // Brows: -1 grumpy, 1 worried.
    double inner = ey - es * 1.35 + m.brows * -es * 0.35;
    // With brows at -1 the inner end is at ey - es and the outer at ey - 1.7 es, a scowl. At 1
    // they are at ey - 1.7 es and ey - 1.2 es, so the inner ends rise.
    double outer = ey - es * 1.45 + m.brows * es * 0.25;
    svg.add(
        path("M" + P(side * (ex - es * 0.9), inner) + " L" + P(side * (ex + es * 0.9), outer), stroke(dark, w * 1.3)));
  }
  double my = 0.3 * ry;
  Colour mouthIn = Colour::hex(0x5a1636);
  switch (m.mouth) {
    case Mouth::Flat:
      svg.add(path("M" + P(-0.22 * r, my) + " Q" + P(0, my + 0.04 * r) + " " + P(0.22 * r, my), stroke(dark, w)));
      break;
    case Mouth::Teeth:
    case Mouth::Frown: {
      // The curve passes halfway between its ends and its control point, so the middle sits at my
      // - 0.02 r, above the corners at my + 0.1 r.
      svg.add(path("M" + P(-0.3 * r, my + 0.1 * r) + " Q" + P(0, my - 0.14 * r) + " " + P(0.3 * r, my + 0.1 * r),
                   stroke(dark, w * 1.1)));
      if (m.mouth == Mouth::Teeth) {
        svg.add(path("M" + P(0.06 * r, my - 0.0 * r) + " L" + P(0.12 * r, my + 0.13 * r) + " L" +
                         P(0.18 * r, my + 0.01 * r) + " Z",
                     fillStroke(kWhite, dark, w * 0.6)));
      }
      break;
    }
    case Mouth::Grin:
    case Mouth::Tongue:
    case Mouth::Smile: {
      // The lower control points share the height my + depth with the bottom point, so the two
      // halves meet there without a corner.
      double depth = (m.mouth == Mouth::Smile) ? 0.22 * r : 0.34 * r;
      std::string d = "M" + P(-0.36 * r, my - 0.04 * r) + " Q" + P(0, my + 0.04 * r) + " " +
                      P(0.36 * r, my - 0.04 * r) + " Q" + P(0.3 * r, my + depth) + " " + P(0, my + depth) + " Q" +
                      P(-0.3 * r, my + depth) + " " + P(-0.36 * r, my - 0.04 * r) + " Z";
      svg.add(path(d, fillStroke(mouthIn, dark, w * 0.9)));
      svg.add(path("M" + P(-0.2 * r, my + 0.0 * r) + " L" + P(-0.14 * r, my + 0.1 * r) + " L" +
                       P(-0.08 * r, my + 0.01 * r) + " Z",
                   fill(kWhite)));
      svg.add(path(
          "M" + P(0.08 * r, my + 0.01 * r) + " L" + P(0.14 * r, my + 0.1 * r) + " L" + P(0.2 * r, my + 0.0 * r) + " Z",
          fill(kWhite)));
      // Tongue leaves the inner tongue out because the block after the switch draws one. With
      // m.tongue at 0 the mouth is simply empty.
      if (m.mouth != Mouth::Tongue)
        svg.add(ellipse(0, my + depth * 0.75, 0.16 * r, 0.07 * r, fill(Colour::hex(0xff7fa6))));
      break;
    }
    case Mouth::Open: svg.add(ellipse(0, my + 0.1 * r, 0.14 * r, 0.18 * r, fillStroke(mouthIn, dark, w))); break;
    case Mouth::Small:
      svg.add(ellipse(0, my + 0.04 * r, 0.08 * r, 0.06 * r, fillStroke(mouthIn, dark, w * 0.8)));
      break;
  }
  // Depends on m.tongue alone, so a tongue can be combined with any mouth. It comes after the
  // switch to lie over the mouth.
  if (m.tongue > 0) {
    double t = m.tongue;
    double ty = (m.mouth == Mouth::Tongue) ? my + 0.2 * r : my + 0.08 * r;
    // t stretches the length but not the width. The tip reaches 0.39 r t below ty, about 25 units
    // for r = 64 and t = 1.
    std::string d = "M" + P(-0.13 * r, ty) + " L" + P(-0.13 * r, ty + 0.3 * r * t) + " Q" + P(0, ty + 0.48 * r * t) +
                    " " + P(0.13 * r, ty + 0.3 * r * t) + " L" + P(0.13 * r, ty) + " Z";
    svg.add(path(d, fillStroke(Colour::hex(0xff7fa6), Colour::hex(0xa8345c), w * 0.7)));
    svg.add(
        path("M" + P(0, ty + 0.04 * r) + " L" + P(0, ty + 0.3 * r * t), stroke(Colour::hex(0xa8345c), w * 0.5, 0.7)));
  }
  if (m.sweat > 0) {
    double sx = 0.8 * rx, sy = -0.55 * ry;
    std::string d = "M" + P(sx, sy - 0.16 * r) + " Q" + P(sx + 0.12 * r, sy + 0.02 * r) + " " + P(sx, sy + 0.08 * r) +
                    " Q" + P(sx - 0.12 * r, sy + 0.02 * r) + " " + P(sx, sy - 0.16 * r) + " Z";
    // sweat fades only the fill and is capped at 1; the outline appears in full for any positive
    // value.
    svg.add(path(d, fillStroke(Colour::hex(0xbfe8ff), Colour::hex(0x3f86b5), w * 0.7) + " fill-opacity=\"" +
                        num(std::min(1.0, m.sweat)) + "\""));
  }
  // A shine on the blob.
  svg.add(ellipse(-0.45 * rx, -0.55 * ry, 0.2 * r, 0.1 * r,
                  fill(kWhite, 0.6) + " transform=\"" + rotate(-35, -0.45 * rx, -0.55 * ry) + "\""));
  if (m.sleepy) {
    for (int i = 0; i < 2; ++i) {
      // The second Z is three quarters the size of the first and sits further up and to the right.
      // Positions use r, so squash doesn't move them.
      double zx = 0.55 * r + i * 0.3 * r, zy = -0.9 * r - i * 0.32 * r, zs = 0.16 * r * (1 - 0.25 * i);
      std::string d = "M" + P(zx - zs, zy - zs) + " L" + P(zx + zs, zy - zs) + " L" + P(zx - zs, zy + zs) + " L" +
                      P(zx + zs, zy + zs);
      // The wider white line goes first and leaves a halo of 0.4 w on both sides of the dark one.
      svg.add(path(d, stroke(kWhite, w * 1.6)));
      svg.add(path(d, stroke(Colour::hex(0x4b3a86), w * 0.8)));
    }
  }
  svg.close();
}

}  // namespace artgen
