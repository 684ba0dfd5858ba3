/*
 * Builds the shared buttons, panels and ribbons from stacked flat shapes: a shadow or lower edge
 * first, then the face with its gradient and outline, then a pale highlight. Outlines and
 * gradients are derived from the base colour passed in, or from fixed panel colours, so a new
 * button colour needs no other change. Outlines are centred on the shape's edge and reach half
 * their width beyond the given size.
 */
#include "tools/uiartgen/look.h"

namespace uiartgen::look {

double edge(double r) { return r / 12.0; }

void shadow(Svg& s, double cx, double cy, double rx, double ry, double opacity) {
  s.ellipse(cx, cy, rx, ry, fill(Colour::hex("#2A1A10"), opacity));
}

void roundButton(Svg& s, double cx, double cy, double r, const Colour& base) {
  shadow(s, cx, cy + r * 0.98, r * 0.9, r * 0.2);
  // This darker disc shows only where the face, drawn over it 0.09 r higher, leaves it uncovered,
  // which gives the button its thickness.
  s.circle(cx, cy + r * 0.09, r, fill(base.darker(0.4)));
  const std::string face = s.radial({{0, base.lighter(0.4)}, {0.6, base}, {1, base.darker(0.12)}}, 38, 30, 72);
  s.circle(cx, cy, r, filled(face, base.darker(0.5), edge(r)));
  s.open(rotate(-30, cx - r * 0.34, cy - r * 0.5));
  s.ellipse(cx - r * 0.34, cy - r * 0.5, r * 0.42, r * 0.17, fill(pal::white, 0.5));
  s.close();
}

void pillButton(Svg& s, double x, double y, double w, double h, const Colour& base) {
  const double r = h / 2;
  shadow(s, x + w / 2, y + h * 1.0, w * 0.46, h * 0.16);
  s.rect(x, y + h * 0.09, w, h, r, fill(base.darker(0.4)));
  const std::string face = s.linear({{0, base.lighter(0.3)}, {0.55, base}, {1, base.darker(0.1)}});
  s.rect(x, y, w, h, r, filled(face, base.darker(0.5), edge(r)));
  // The highlight is inset by 0.6 r at both ends, so w must exceed 0.6 h. With w = 200 and h = 60
  // it starts 18 in and is 164 wide.
  s.rect(x + r * 0.6, y + h * 0.14, w - r * 1.2, h * 0.22, h * 0.11, fill(pal::white, 0.42));
}

void panelBody(Svg& s, double x, double y, double w, double h, double radius) {
  s.rect(x + 4, y + 14, w, h, radius, fill(Colour::hex("#2A1A10"), 0.22));
  const std::string body = s.linear({{0, pal::cream}, {1, pal::creamDeep}});
  s.rect(x, y, w, h, radius, filled(body, pal::creamEdge, 6));
  // The inner border's corners are 10 tighter than the panel's to follow them from inside, so
  // radius should be at least 10.
  s.rect(x + 14, y + 14, w - 28, h - 28, radius - 10, line(Colour::hex("#E6CB95"), 3));
}

void ribbon(Svg& s, double cx, double y, double w, double h, const Colour& base) {
  const Colour dark = base.darker(0.3);
  const Colour rim = base.darker(0.5);
  const double tail = h * 0.9;
  // Tails: notched ends, one band height lower, behind the band.
  for (int side = -1; side <= 1; side += 2) {
    // The tail begins 0.3 h inside the band's end so that the band, drawn later, hides the joint.
    // With w = 400 and h = 100 it runs from 170 to 254 beside cx, and its notch cuts back to 224.
    const double inner = cx + side * (w / 2 - h * 0.3);
    const double outer = cx + side * (w / 2 + tail * 0.6);
    PathData d;
    d.M(inner, y + h * 0.35)
        .L(outer, y + h * 0.35)
        .L(outer - side * h * 0.3, y + h * 0.85)
        .L(outer, y + h * 1.35)
        .L(inner, y + h * 1.35)
        .Z();
    s.path(d, filled(dark.str(), rim, 4));
    // The fold that joins the tail to the band.
    PathData fold;
    fold.M(cx + side * (w / 2 - h * 0.3), y + h)
        .L(cx + side * (w / 2), y + h)
        .L(cx + side * (w / 2 - h * 0.3), y + h * 1.35)
        .Z();
    s.path(fold, filled(rim.str(), rim, 2));
  }
  const std::string band = s.linear({{0, base.lighter(0.25)}, {0.6, base}, {1, base.darker(0.08)}});
  PathData d;
  // The control points lift both long edges by 0.18 h. A quadratic curve reaches half of that, so
  // the middle rises 0.09 h and the band stays h high.
  d.M(cx - w / 2, y).Q(cx, y - h * 0.18, cx + w / 2, y).L(cx + w / 2, y + h).Q(cx, y + h * 0.82, cx - w / 2, y + h).Z();
  s.path(d, filled(band, rim, 4));
  PathData shine;
  shine.M(cx - w / 2 + 14, y + h * 0.2).Q(cx, y + h * 0.02, cx + w / 2 - 14, y + h * 0.2);
  s.path(shine, line(pal::white, h * 0.1, 0.35));
}

void well(Svg& s, double x, double y, double w, double h, double radius) {
  s.rect(x, y, w, h, radius, filled(pal::well.str(), Colour::hex("#D9BC85"), 3));
  // A darker line under the upper edge makes the place look sunken; w must be larger than radius.
  s.rect(x + radius * 0.5, y + 4, w - radius, 4, 2, fill(Colour::hex("#D2B27A"), 0.7));
}

void hudPlate(Svg& s, double x, double y, double w, double h) {
  const std::string body = s.linear({{0, Colour::hex("#5A3F74")}, {1, Colour::hex("#3A2750")}});
  s.rect(x, y, w, h, h / 2, filled(body, Colour::hex("#24162F"), 4));
  s.rect(x + h * 0.4, y + h * 0.12, w - h * 0.8, h * 0.18, h * 0.09, fill(pal::white, 0.25));
}

}  // namespace uiartgen::look
