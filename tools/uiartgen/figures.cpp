/*
 * Draws the pup, the owl and the bee as layered SVG shapes, where each later shape covers the
 * earlier ones, so the order of calls decides what is in front. The pup's outlines and colours
 * come from the shared pup model, while the owl and the bee are laid out here in units scaled by
 * size / 100. Each figure opens groups for its moves and turns and must close every one, or
 * whatever is drawn next would inherit them.
 */
#include "tools/uiartgen/figures.h"

#include <algorithm>
#include <cmath>

#include "tools/common/pup.h"
#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"

namespace uiartgen {

namespace {

namespace pup = drawing::pup;

// The owl and the bees share the pup's ink.
const Colour kInk = pup::ink;
const Colour kWhite = pup::white;

std::string P(double x, double y) { return num(x) + "," + num(y); }

// Draws the same path twice, wide in the edge colour and then narrower in the face colour, which
// leaves a rim of edgeW on both sides. A leg of weight 20 with edge 3 is laid down 26 wide, then
// 20.
void edged(Svg& s, const std::string& d, const Colour& face, const Colour& edge, double weight, double edgeW) {
  s.path(d, line(edge, weight + 2 * edgeW));
  s.path(d, line(face, weight));
}

void pupEye(Svg& s, PupEyes eyes, double x, double y, double r, double lookX, double lookY, bool left, double w) {
  switch (eyes) {
    case PupEyes::Open:
    case PupEyes::Sad: {
      // A full look of 1 shifts the eye by a quarter of its radius, and the highlights follow
      // because they are placed from px and py. The sad lid stays at x and y. Closed and happy
      // eyes ignore the look.
      const double px = x + lookX * r * 0.25, py = y + lookY * r * 0.25;
      s.ellipse(px, py, r * 0.82, r, fill(pup::ink));
      s.circle(px - r * 0.3, py - r * 0.38, r * 0.34, fill(pup::white));
      s.circle(px + r * 0.28, py + r * 0.34, r * 0.15, fill(pup::white, 0.85));
      if (eyes == PupEyes::Sad) s.path(pup::sadLid(x, y, r, left), line(pup::ink, w * 0.8));
      break;
    }
    case PupEyes::Closed: s.path(pup::closedEye(x, y, r), line(pup::ink, w)); break;
    case PupEyes::Happy: s.path(pup::happyEye(x, y, r), line(pup::ink, w)); break;
  }
}

void pupLeg(Svg& s, double sx, double sy, int side, double angle, double w) {
  const pup::Leg leg = pup::leg(sx, sy, side, angle, 0);
  edged(s, leg.d, pup::fur, pup::furDark, 20, w);
  // The paw sits where the model says the leg ends and is drawn second to cover that end.
  s.circle(leg.footX, leg.footY, 12, filled(pup::cream.str(), pup::furDark, w));
}

}  // namespace

void pupHead(Svg& s, double cx, double cy, double r, const PupFace& f) {
  const double w = pup::lineWeight(r);
  // From here on (0, 0) is the centre of the skull, so the tilt turns the head about that point.
  s.open(translate(cx, cy) + " " + rotate(f.tilt));
  for (int side : {-1, 1}) {
    const pup::Ear ear = pup::earAt(r, side, f.earLift);
    // Each ear swings about its own hinge. Ears come before the skull, which hides their roots.
    s.open(rotate(ear.swing, ear.hinge.first, ear.hinge.second));
    s.path(smoothClosed(ear.outline), filled(pup::ear.str(), pup::ear.darker(0.45), w));
    s.close();
  }
  const Colour fur = pup::fur;
  // The light stop is centred up and to the left, so the fur darkens towards the lower right.
  const std::string furG =
      s.radialUser({{0, fur.lighter(0.35)}, {0.5, fur}, {1, fur.darker(0.18)}}, -0.32 * r, -0.42 * r, 1.5 * r);
  s.path(smoothClosed(pup::skull(r)), filled(furG, pup::furDark, w));
  // Turning about the patch's own centre tilts it without moving it. It has to come before the
  // eyes, or it would tint the one it surrounds.
  s.open(rotate(-20, 0.38 * r, -0.12 * r));
  s.ellipse(0.38 * r, -0.12 * r, 0.3 * r, 0.32 * r, fill(pup::ear, 0.55));  // the patch over one eye
  s.close();
  s.ellipse(0, 0.38 * r, 0.5 * r, 0.36 * r, fill(pup::cream));
  s.ellipse(-0.62 * r, 0.22 * r, 0.16 * r, 0.09 * r, fill(pup::blush, 0.55));
  s.ellipse(0.62 * r, 0.22 * r, 0.16 * r, 0.09 * r, fill(pup::blush, 0.55));
  pupEye(s, f.eyes, -0.36 * r, -0.1 * r, 0.14 * r, f.lookX, f.lookY, true, w * 1.1);
  pupEye(s, f.eyes, 0.36 * r, -0.1 * r, 0.14 * r, f.lookX, f.lookY, false, w * 1.1);
  const double my = pup::mouthY(r);
  switch (f.mouth) {
    case PupMouth::Smile: s.path(pup::smile(r), line(pup::ink, w * 0.9)); break;
    case PupMouth::Open:
    case PupMouth::Tongue: {
      // Open and Tongue share the mouth and its inner tongue; Tongue adds the part that hangs out.
      // With r = 50 the mouth is 14 deep.
      const double depth = 0.28 * r;
      s.path(pup::openMouth(r, depth), filled("#7A2430", pup::ink, w * 0.8));
      s.ellipse(0, my + depth * 0.72, 0.13 * r, 0.08 * r, fill(pup::tongue));
      if (f.mouth == PupMouth::Tongue) {
        s.path(pup::tongueOut(r, depth), filled("#FF7F95", pup::tongueEdge, w * 0.7));
      }
      break;
    }
    case PupMouth::Frown: s.path(pup::frown(r), line(pup::ink, w * 0.9)); break;
  }
  s.path(pup::nose(r), fill(pup::ink));
  s.ellipse(-0.04 * r, 0.2 * r, 0.05 * r, 0.025 * r, fill(pup::white, 0.8));
  s.close();
}

// Draws at fixed coordinates in the 240 x 240 box, so a caller who wants the pup elsewhere has to
// wrap this in a group. The tail goes in before the body, which covers its root.
void pupSitting(Svg& s, const PupFace& face, bool wave) {
  const double w = 3, groundY = pup::kGroundY;
  softShadow(s, 120, groundY + 2, 78, 11, 0.32);
  const double tx = pup::kTailX, ty = pup::kTailY;
  s.open(rotate(8, tx, ty));
  edged(s, pup::tail(), pup::fur, pup::furDark, 14, w);
  s.circle(tx + 34, ty - 44, 7.5, filled(pup::cream.str(), pup::furDark, w));
  s.close();
  const Colour fur = pup::fur;
  const std::string bodyG = s.radialUser({{0, fur.lighter(0.3)}, {0.55, fur}, {1, fur.darker(0.2)}}, 100, 140, 95);
  s.path(smoothClosed(pup::body()), filled(bodyG, pup::furDark, w));
  s.ellipse(120, 184, 26, 30, fill(pup::cream));
  for (int side : {-1, 1}) {
    s.ellipse(120 + side * 36, 216, 20, 11, filled(pup::cream.str(), pup::furDark, w));
    s.path(pup::hindToes(side), line(pup::furDark, 1.6, 0.7));
  }
  pupLeg(s, 94, 146, -1, 14, w);
  // A resting leg belongs under the collar and the head. The waving one is left out here and drawn
  // last, at 150 degrees instead of 14, so that the paw passes in front of the face.
  if (!wave) pupLeg(s, 146, 146, 1, 14, w);
  s.path(pup::collarLine(), line(pup::collar.darker(0.4), 12));
  // 7.5 over 12 leaves a dark edge of 2.25 on each side.
  s.path(pup::collarLine(), line(pup::collar, 7.5));
  s.circle(120, 147, 7, filled("#FFD23F", pup::tagEdge, 2.2));
  s.path("M117,146 L123,146", line(pup::tagEdge, 1.4));
  pupHead(s, 120, 88, 50, face);
  if (wave) pupLeg(s, 146, 146, 1, 150, w);
}

void owl(Svg& s, double cx, double cy, double size, const OwlPose& p) {
  const double k = size / 100;
  const Colour body = Colour::hex("#9C6B45");
  const Colour rim = body.darker(0.5);
  const Colour belly = Colour::hex("#F1DEBC");
  // Picture y grows downwards, so bob is subtracted. It is in the owl's own units: at size 50 a
  // bob of 4 lifts it by 2 pixels.
  const double by = cy - p.bob * k;
  s.open(translate(cx, by) + " " + scale(k));
  // Wings behind the body, raised about the shoulders.
  for (int side : {-1, 1}) {
    // The sign follows the side, so both wings rise together as mirror images.
    s.open(rotate(-side * p.wing, side * 26, -6));
    PathData wing;
    wing.M(side * 24, -14)
        .Q(side * 58, -4, side * 52, 26)
        .Q(side * 44, 36, side * 28, 30)
        .Q(side * 20, 8, side * 24, -14)
        .Z();
    s.path(wing, filled(body.darker(0.12).str(), rim, 3));
    s.path("M" + P(side * 30, 6) + " Q" + P(side * 42, 12) + " " + P(side * 44, 24), line(rim, 2, 0.6));
    s.close();
  }
  const std::string g = s.radialUser({{0, body.lighter(0.3)}, {1, body.darker(0.15)}}, -10, -16, 50);
  PathData egg;
  egg.M(0, -36)
      .C(26, -36, 34, -8, 32, 14)
      .C(30, 34, 16, 42, 0, 42)
      .C(-16, 42, -30, 34, -32, 14)
      .C(-34, -8, -26, -36, 0, -36)
      .Z();
  s.path(egg, filled(g, rim, 3));
  s.ellipse(0, 18, 20, 22, fill(belly));
  for (int i = 0; i < 3; ++i) {
    const double yy = 8 + i * 9;
    s.path("M" + P(-8, yy) + " L" + P(-4, yy + 3) + " L" + P(0, yy) + " L" + P(4, yy + 3) + " L" + P(8, yy),
           line(Colour::hex("#C9A77A"), 2));
  }
  // Tufts, eyes and beak tilt with this group; body, wings and feet stay upright.
  s.open(rotate(p.tilt, 0, -10));
  // Ear tufts.
  for (int side : {-1, 1}) {
    PathData tuft;
    tuft.M(side * 12, -32).L(side * 26, -46).L(side * 24, -26).Z();
    s.path(tuft, filled(body.str(), rim, 3));
  }
  for (int side : {-1, 1}) {
    const double ex = side * 13, ey = -14;
    s.circle(ex, ey, 12, filled("#FFFFFF", rim, 2.5));
    // Iris and pupil move by 3 and 3.5 units at a full look. The iris then just stays inside the
    // outline of the eye, so lookX should keep to -1..1.
    s.circle(ex + p.lookX * 3, ey + 1, 7.5, fill(Colour::hex("#F5B030")));
    s.circle(ex + p.lookX * 3.5, ey + 1, 4.2, fill(kInk));
    s.circle(ex + p.lookX * 3.5 - 1.8, ey - 1.5, 1.6, fill(kWhite));
    // The lid has three states, not a smooth slide: 0.3 and 0.8 both give the half-shut eye. Its
    // radius of 12.5 is a little more than the eye's 12, so no white shows around it.
    if (p.lid >= 0.99) {  // shut: the lid covers the eye, a smile line for the lashes
      s.circle(ex, ey, 12.5, filled(body.lighter(0.15).str(), rim, 2.5));
      s.path("M" + P(ex - 8, ey + 1) + " Q" + P(ex, ey + 6) + " " + P(ex + 8, ey + 1), line(kInk, 2.2));
    } else if (p.lid > 0.01) {  // half shut: the upper half covered
      PathData top;
      // Sweeping from the left end to the right end takes the arc over the top, and Z closes it
      // along the middle of the eye.
      top.M(ex - 12.5, ey).A(12.5, 12.5, 0, false, true, ex + 12.5, ey).Z();
      s.path(top, filled(body.lighter(0.15).str(), rim, 2.5));
    }
  }
  PathData beak;
  beak.M(-5, -6).L(5, -6).L(0, 4).Z();
  s.path(beak, filled("#F5A623", Colour::hex("#9A5A10"), 2));
  s.close();
  for (int side : {-1, 1}) {
    s.path("M" + P(side * 10, 40) + " L" + P(side * 10, 46) + " M" + P(side * 6, 41) + " L" + P(side * 5, 46) + " M" +
               P(side * 14, 41) + " L" + P(side * 15, 46),
           line(Colour::hex("#E08A1A"), 3));
  }
  s.close();
}

// At turnDeg 0 the bee faces left, with its eye at x = -22 and its sting ending at x = 44.
void bee(Svg& s, double cx, double cy, double size, double wing, double turnDeg) {
  const double k = size / 100;
  s.open(translate(cx, cy) + " " + rotate(turnDeg) + " " + scale(k));
  const Colour wingC = Colour::hex("#DDF3FF");
  for (int side : {-1, 1}) {
    // wing 0 turns each wing by 10 degrees and wing 1 by 60, mirrored by side. The body drawn
    // afterwards covers the roots.
    const double angle = -side * (10 + 50 * wing);
    s.open(rotate(angle, side * 6, -14));
    s.ellipse(side * 14, -30, 14, 22, filled(wingC.str(), Colour::hex("#7FA8C8"), 3));
    s.close();
  }
  s.ellipse(0, 0, 34, 26, filled("#FFD23A", Colour::hex("#8A5A10"), 4));
  for (int i = -1; i <= 1; ++i) {
    // Puts the stripes at x = -10, 4 and 18, behind the eye.
    const double x = i * 14 + 4;
    s.path("M" + P(x, -22) + " Q" + P(x - 5, 0) + " " + P(x, 22), line(kInk, 7));
  }
  PathData sting;
  sting.M(32, -4).L(44, 0).L(32, 4).Z();
  s.path(sting, fill(kInk));
  s.circle(-22, -4, 5, fill(kInk));
  s.circle(-23.5, -5.5, 1.8, fill(kWhite));
  s.path("M -28 8 Q -22 13 -16 9", line(kInk, 2.4));
  s.path("M -22 -22 Q -30 -38 -36 -36 M -14 -24 Q -16 -40 -10 -42", line(kInk, 2.4));
  s.ellipse(-8, -14, 8, 4, fill(kWhite, 0.6));
  s.close();
}

}  // namespace uiartgen
