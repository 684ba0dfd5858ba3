#include "tools/uiartgen/figures.h"

#include <algorithm>
#include <cmath>

#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"

namespace uiartgen {

namespace {

// The pup's colours, the same as the play scene's.
const Colour kFur = Colour::hex("#E9B36F");
const Colour kFurDark = Colour::hex("#8A5527");
const Colour kEar = Colour::hex("#9A6234");
const Colour kCream = Colour::hex("#FFF1D8");
const Colour kInk = Colour::hex("#2B1D16");
const Colour kCollar = Colour::hex("#E0454F");
const Colour kWhite = Colour::hex("#FFFFFF");

std::string P(double x, double y) { return num(x) + "," + num(y); }

void edged(Svg& s, const std::string& d, const Colour& face, const Colour& edge, double weight, double edgeW) {
  s.path(d, line(edge, weight + 2 * edgeW));
  s.path(d, line(face, weight));
}

void pupEye(Svg& s, PupEyes eyes, double x, double y, double r, double lookX, double lookY, bool left, double w) {
  switch (eyes) {
    case PupEyes::Open:
    case PupEyes::Sad: {
      const double px = x + lookX * r * 0.25, py = y + lookY * r * 0.25;
      s.ellipse(px, py, r * 0.82, r, fill(kInk));
      s.circle(px - r * 0.3, py - r * 0.38, r * 0.34, fill(kWhite));
      s.circle(px + r * 0.28, py + r * 0.34, r * 0.15, fill(kWhite, 0.85));
      if (eyes == PupEyes::Sad) {
        const double dir = left ? -1 : 1;
        s.path("M" + P(x - r * 1.1, y - r * (0.6 + 0.35 * dir)) + " L" + P(x + r * 1.1, y - r * (0.6 - 0.35 * dir)),
               line(kInk, w * 0.8));
      }
      break;
    }
    case PupEyes::Closed:
      s.path("M" + P(x - r, y) + " Q" + P(x, y + r * 0.9) + " " + P(x + r, y), line(kInk, w));
      break;
    case PupEyes::Happy:
      s.path("M" + P(x - r, y + r * 0.35) + " Q" + P(x, y - r * 1.1) + " " + P(x + r, y + r * 0.35), line(kInk, w));
      break;
  }
}

void pupLeg(Svg& s, double sx, double sy, int side, double angle, double w) {
  const double len = 50, a = rad(angle);
  const double ex = sx + side * len * std::sin(a), ey = sy + len * std::cos(a);
  const double mx = sx + side * len * 0.5 * std::sin(a) + side * 4 * std::cos(a), my = sy + len * 0.5 * std::cos(a);
  edged(s, "M" + P(sx, sy) + " Q" + P(mx, my) + " " + P(ex, ey), kFur, kFurDark, 20, w);
  s.circle(ex, ey, 12, filled(kCream.str(), kFurDark, w));
}

}  // namespace

void pupHead(Svg& s, double cx, double cy, double r, const PupFace& f) {
  const double w = std::max(1.4, r * 3.0 / 40.0);
  s.open(translate(cx, cy) + " " + rotate(f.tilt));
  for (int side : {-1, 1}) {
    const double ax = side * 0.76 * r, ay = -0.5 * r;
    const double swing = -side * (-12 + f.earLift * 70);
    const std::vector<Pt> ear = {{ax - side * 0.2 * r, ay - 0.14 * r},  {ax + side * 0.34 * r, ay + 0.02 * r},
                                 {ax + side * 0.52 * r, ay + 0.62 * r}, {ax + side * 0.3 * r, ay + 1.02 * r},
                                 {ax - side * 0.02 * r, ay + 0.84 * r}, {ax - side * 0.12 * r, ay + 0.32 * r}};
    s.open(rotate(swing, ax, ay));
    s.path(smoothClosed(ear), filled(kEar.str(), kEar.darker(0.45), w));
    s.close();
  }
  const std::string furG =
      s.radialUser({{0, kFur.lighter(0.35)}, {0.5, kFur}, {1, kFur.darker(0.18)}}, -0.32 * r, -0.42 * r, 1.5 * r);
  std::vector<Pt> skull;
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30);
    const double ry = std::sin(a) > 0 ? 0.86 * r : 0.9 * r;
    skull.push_back({r * std::cos(a), ry * std::sin(a)});
  }
  s.path(smoothClosed(skull), filled(furG, kFurDark, w));
  s.open(rotate(-20, 0.38 * r, -0.12 * r));
  s.ellipse(0.38 * r, -0.12 * r, 0.3 * r, 0.32 * r, fill(kEar, 0.55));  // the patch over one eye
  s.close();
  s.ellipse(0, 0.38 * r, 0.5 * r, 0.36 * r, fill(kCream));
  s.ellipse(-0.62 * r, 0.22 * r, 0.16 * r, 0.09 * r, fill(Colour::hex("#FF8FA0"), 0.55));
  s.ellipse(0.62 * r, 0.22 * r, 0.16 * r, 0.09 * r, fill(Colour::hex("#FF8FA0"), 0.55));
  pupEye(s, f.eyes, -0.36 * r, -0.1 * r, 0.14 * r, f.lookX, f.lookY, true, w * 1.1);
  pupEye(s, f.eyes, 0.36 * r, -0.1 * r, 0.14 * r, f.lookX, f.lookY, false, w * 1.1);
  const double my = 0.42 * r;
  switch (f.mouth) {
    case PupMouth::Smile:
      s.path("M" + P(-0.24 * r, my) + " Q" + P(-0.12 * r, my + 0.14 * r) + " " + P(0, my) + " Q" +
                 P(0.12 * r, my + 0.14 * r) + " " + P(0.24 * r, my),
             line(kInk, w * 0.9));
      break;
    case PupMouth::Open:
    case PupMouth::Tongue: {
      const double depth = 0.28 * r;
      s.path("M" + P(-0.26 * r, my - 0.02 * r) + " Q" + P(0, my + 0.06 * r) + " " + P(0.26 * r, my - 0.02 * r) + " Q" +
                 P(0.22 * r, my + depth) + " " + P(0, my + depth) + " Q" + P(-0.22 * r, my + depth) + " " +
                 P(-0.26 * r, my - 0.02 * r) + " Z",
             filled("#7A2430", kInk, w * 0.8));
      s.ellipse(0, my + depth * 0.72, 0.13 * r, 0.08 * r, fill(Colour::hex("#FF7F95")));
      if (f.mouth == PupMouth::Tongue) {
        s.path("M" + P(-0.12 * r, my + depth * 0.6) + " L" + P(-0.12 * r, my + depth + 0.12 * r) + " Q" +
                   P(0, my + depth + 0.26 * r) + " " + P(0.12 * r, my + depth + 0.12 * r) + " L" +
                   P(0.12 * r, my + depth * 0.6) + " Z",
               filled("#FF7F95", Colour::hex("#B0364B"), w * 0.7));
      }
      break;
    }
    case PupMouth::Frown:
      s.path("M" + P(-0.2 * r, my + 0.14 * r) + " Q" + P(0, my - 0.04 * r) + " " + P(0.2 * r, my + 0.14 * r),
             line(kInk, w * 0.9));
      break;
  }
  s.path("M" + P(-0.15 * r, 0.2 * r) + " Q" + P(0, 0.12 * r) + " " + P(0.15 * r, 0.2 * r) + " Q" +
             P(0.1 * r, 0.36 * r) + " " + P(0, 0.38 * r) + " Q" + P(-0.1 * r, 0.36 * r) + " " + P(-0.15 * r, 0.2 * r) +
             " Z",
         fill(kInk));
  s.ellipse(-0.04 * r, 0.2 * r, 0.05 * r, 0.025 * r, fill(kWhite, 0.8));
  s.close();
}

void pupSitting(Svg& s, const PupFace& face, bool wave) {
  const double w = 3, groundY = 222;
  softShadow(s, 120, groundY + 2, 78, 11, 0.32);
  s.open(rotate(8, 160, 196));
  const double tx = 160, ty = 196;
  edged(s, "M" + P(tx - 6, ty + 6) + " C" + P(tx + 26, ty + 4) + " " + P(tx + 40, ty - 18) + " " + P(tx + 34, ty - 42),
        kFur, kFurDark, 14, w);
  s.circle(tx + 34, ty - 44, 7.5, filled(kCream.str(), kFurDark, w));
  s.close();
  const std::string bodyG = s.radialUser({{0, kFur.lighter(0.3)}, {0.55, kFur}, {1, kFur.darker(0.2)}}, 100, 140, 95);
  const std::vector<Pt> body = {{120, 128}, {150, 134}, {166, 168}, {164, 204}, {142, 220},
                                {120, 222}, {98, 220},  {76, 204},  {74, 168},  {90, 134}};
  s.path(smoothClosed(body), filled(bodyG, kFurDark, w));
  s.ellipse(120, 184, 26, 30, fill(kCream));
  for (int side : {-1, 1}) {
    s.ellipse(120 + side * 36, 216, 20, 11, filled(kCream.str(), kFurDark, w));
    s.path("M" + P(120 + side * 30, 209) + " L" + P(120 + side * 30, 216) + " M" + P(120 + side * 40, 209) + " L" +
               P(120 + side * 40, 216),
           line(kFurDark, 1.6, 0.7));
  }
  pupLeg(s, 94, 146, -1, 14, w);
  if (!wave) pupLeg(s, 146, 146, 1, 14, w);
  s.path("M" + P(88, 132) + " Q" + P(120, 146) + " " + P(152, 132), line(kCollar.darker(0.4), 12));
  s.path("M" + P(88, 132) + " Q" + P(120, 146) + " " + P(152, 132), line(kCollar, 7.5));
  s.circle(120, 147, 7, filled("#FFD23F", Colour::hex("#9A6A00"), 2.2));
  s.path("M117,146 L123,146", line(Colour::hex("#9A6A00"), 1.4));
  pupHead(s, 120, 88, 50, face);
  if (wave) pupLeg(s, 146, 146, 1, 150, w);
}

void owl(Svg& s, double cx, double cy, double size, const OwlPose& p) {
  const double k = size / 100;
  const Colour body = Colour::hex("#9C6B45");
  const Colour rim = body.darker(0.5);
  const Colour belly = Colour::hex("#F1DEBC");
  const double by = cy - p.bob * k;
  s.open(translate(cx, by) + " " + scale(k));
  // Wings behind the body, raised about the shoulders.
  for (int side : {-1, 1}) {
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
    s.circle(ex + p.lookX * 3, ey + 1, 7.5, fill(Colour::hex("#F5B030")));
    s.circle(ex + p.lookX * 3.5, ey + 1, 4.2, fill(kInk));
    s.circle(ex + p.lookX * 3.5 - 1.8, ey - 1.5, 1.6, fill(kWhite));
    if (p.lid >= 0.99) {  // shut: the lid covers the eye, a smile line for the lashes
      s.circle(ex, ey, 12.5, filled(body.lighter(0.15).str(), rim, 2.5));
      s.path("M" + P(ex - 8, ey + 1) + " Q" + P(ex, ey + 6) + " " + P(ex + 8, ey + 1), line(kInk, 2.2));
    } else if (p.lid > 0.01) {  // half shut: the upper half covered
      PathData top;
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

void bee(Svg& s, double cx, double cy, double size, double wing, double turnDeg) {
  const double k = size / 100;
  s.open(translate(cx, cy) + " " + rotate(turnDeg) + " " + scale(k));
  const Colour wingC = Colour::hex("#DDF3FF");
  for (int side : {-1, 1}) {
    const double angle = -side * (10 + 50 * wing);
    s.open(rotate(angle, side * 6, -14));
    s.ellipse(side * 14, -30, 14, 22, filled(wingC.str(), Colour::hex("#7FA8C8"), 3));
    s.close();
  }
  s.ellipse(0, 0, 34, 26, filled("#FFD23A", Colour::hex("#8A5A10"), 4));
  for (int i = -1; i <= 1; ++i) {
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
