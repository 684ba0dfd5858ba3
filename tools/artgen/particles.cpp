// Small textures for the particle emitter. Most are white so the emitter's colour over life
// tints them; the +3, -3, bolt and ice pieces carry their own colours.
#include "tools/artgen/art.h"
#include "tools/artgen/shapes.h"

#include <cmath>
#include <tuple>

namespace artgen {
namespace {

const Colour kWhite{255, 255, 255};

// The circle touches the picture's borders, but its last stop is transparent, so no cut edge
// shows.
Svg glow(double size) {
  Svg svg(size, size);
  double c = size / 2;
  svg.add(circle(c, c, c, fill(svg.radialUser({{0, kWhite, 1}, {0.3, kWhite, 0.6}, {1, kWhite, 0}}, c, c, c))));
  return svg;
}

Svg spark() {
  Svg svg(64, 64);
  svg.add(
      circle(32, 32, 30, fill(svg.radialUser({{0, kWhite, 0.8}, {0.35, kWhite, 0.25}, {1, kWhite, 0}}, 32, 32, 30))));
  // The thin inner radius of 5 gives long, needle-like rays; the smaller star below is turned 45
  // degrees to fill the gaps between them.
  svg.add(polygon(starPoints(32, 32, 30, 5, 4), fill(kWhite)));
  svg.add(polygon(starPoints(32, 32, 16, 4, 4, 45), fill(kWhite, 0.8)));
  return svg;
}

Svg star() {
  Svg svg(64, 64);
  // The white outline thickens the star by 1.5 units, and its round joins soften the points.
  svg.add(polygon(starPoints(32, 34, 29, 13, 5),
                  fill(kWhite) + " stroke=\"#ffffff\" stroke-width=\"3\" stroke-linejoin=\"round\""));
  return svg;
}

Svg ringTex() {
  Svg svg(64, 64);
  // Opacity peaks at 0.84 of the radius, about 27 units out, and falls off to both sides, which
  // leaves a soft ring with a clear centre.
  svg.add(circle(
      32, 32, 32,
      fill(svg.radialUser({{0, kWhite, 0}, {0.7, kWhite, 0.05}, {0.84, kWhite, 1}, {1, kWhite, 0}}, 32, 32, 32))));
  return svg;
}

Svg shard() {
  Svg svg(48, 48);
  svg.add(polygon({{24, 3}, {41, 30}, {28, 45}, {9, 26}},
                  fill(kWhite) + " stroke=\"#ffffff\" stroke-width=\"2\" stroke-linejoin=\"round\""));
  // Reuses three of the outline's corners so that the grey facet fits its edges. Being darker than
  // white, it stays a darker shade once tinted.
  svg.add(polygon({{24, 3}, {28, 45}, {9, 26}}, fill(Colour{200, 200, 200}, 0.6)));
  return svg;
}

Svg flake() {
  Svg svg(64, 64);
  std::string d;
  // Collects six arms 60 degrees apart, the first pointing up, in one path string so that a single
  // stroke draws them all.
  for (int i = 0; i < 6; ++i) {
    double a = rad(-90 + 60.0 * i);
    d += "M32,32 L" + num(32 + 27 * std::cos(a)) + "," + num(32 + 27 * std::sin(a)) + " ";
    // The two side branches leave the arm 16 units out of its 27 and spread 45 degrees either way.
    double bx = 32 + 16 * std::cos(a), by = 32 + 16 * std::sin(a);
    for (int s : {-1, 1}) {
      double b = a + s * rad(45);
      d += "M" + num(bx) + "," + num(by) + " L" + num(bx + 10 * std::cos(b)) + "," + num(by + 10 * std::sin(b)) + " ";
    }
  }
  svg.add(path(d, stroke(kWhite, 5)));
  return svg;
}

Svg iceChunk() {
  Svg svg(48, 48);
  Colour edge = Colour::hex(0x3f7fa8);
  svg.add(polygon({{10, 14}, {30, 5}, {43, 20}, {36, 41}, {14, 40}, {5, 27}},
                  fillStroke(Colour::hex(0xbfe6fa), edge, 2.4)));
  // This pale facet shares the chunk's upper left edge and is drawn over the inner half of its
  // outline.
  svg.add(polygon({{10, 14}, {30, 5}, {26, 22}}, fill(Colour::hex(0xf0fbff))));
  svg.add(path("M15,30 L22,24", stroke(kWhite, 2.4, 0.9)));
  return svg;
}

Svg bolt() {
  Svg svg(48, 64);
  svg.add(path("M28,3 L8,36 L21,36 L16,61 L40,24 L27,24 L34,3 Z",
               fillStroke(Colour::hex(0xFFDC3A), Colour::hex(0x8a6400), 2.6)));
  svg.add(path("M27,8 L15,31", stroke(kWhite, 2, 0.7)));
  return svg;
}

Svg bubble() {
  Svg svg(48, 48);
  // The gradient's radius of 21 is slightly larger than the circle's 20, so the rim stops just
  // short of the full 0.7 opacity. The nearly clear middle lets the background show through.
  svg.add(circle(24, 24, 20,
                 fill(svg.radialUser({{0, kWhite, 0.05}, {0.75, kWhite, 0.25}, {1, kWhite, 0.7}}, 24, 24, 21))));
  svg.add(circle(24, 24, 20, stroke(kWhite, 2.4, 0.95)));
  svg.add(ellipse(17, 15, 6, 3.5, fill(kWhite, 0.95) + " transform=\"" + rotate(-40, 17, 15) + "\""));
  return svg;
}

Svg drop() {
  Svg svg(32, 48);
  svg.add(path("M16,3 C21,12 28,20 28,30 C28,38 22,45 16,45 C10,45 4,38 4,30 C4,20 11,12 16,3 Z", fill(kWhite)));
  svg.add(ellipse(11, 31, 3, 5, fill(Colour{210, 210, 210}, 0.7)));
  return svg;
}

Svg smoke() {
  Svg svg(64, 64);
  // Four overlapping puffs with a gradient of their own; opacity builds up where they overlap, so
  // the middle is denser than the edges.
  for (auto [x, y, r] :
       std::vector<std::tuple<double, double, double>>{{32, 36, 20}, {20, 30, 14}, {44, 30, 14}, {32, 22, 15}}) {
    svg.add(circle(x, y, r, fill(svg.radialUser({{0, kWhite, 0.75}, {0.7, kWhite, 0.45}, {1, kWhite, 0}}, x, y, r))));
  }
  return svg;
}

Svg confetti() {
  Svg svg(24, 40);
  svg.add(rect(3, 3, 18, 34, 6, fill(kWhite)));
  // The grey band covers the left 8 of 18 units and reads as a fold in whatever tint is applied.
  svg.add(rect(3, 3, 8, 34, 4, fill(Colour{215, 215, 215}, 0.7)));
  return svg;
}

Svg heart() {
  Svg svg(48, 48);
  // The heart's path is written in units of about -1 to 1. Scaling by 21 around (24, 25) makes it
  // span x from 3 to 45 in the 48 wide picture.
  svg.open(translate(24, 25) + " scale(21)");
  svg.add(
      path("M0,0.86 C-0.2,0.68 -1,0.2 -1,-0.32 C-1,-0.78 -0.55,-0.98 -0.26,-0.86 C-0.1,-0.8 0,-0.66 0,-0.56 "
           "C0,-0.66 0.1,-0.8 0.26,-0.86 C0.55,-0.98 1,-0.78 1,-0.32 C1,0.2 0.2,0.68 0,0.86 Z",
           fill(kWhite)));
  svg.close();
  return svg;
}

// Both signs share one layout and the same figure three, so the pair stays aligned; plus chooses
// only the colours and the sign.
Svg shotChange(bool plus) {
  Svg svg(96, 64);
  Colour face = plus ? Colour::hex(0x5fd16a) : Colour::hex(0xff5a64);
  Colour edge = plus ? Colour::hex(0x1d5e24) : Colour::hex(0x7a1019);
  if (plus) {
    glyphPlus(svg, 27, 32, 24, face, edge, 9);
  } else {
    glyphMinus(svg, 27, 32, 24, face, edge, 9);
  }
  glyphThree(svg, 64, 32, 44, face, edge, 9);
  svg.add(path("M58,14 C62,12 68,12 70,15", stroke(kWhite, 2.4, 0.8)));
  return svg;
}

Svg streak() {
  Svg svg(96, 24);
  // Fades in from clear at the left to solid at the right, where the small ellipse adds a bright
  // head.
  svg.add(ellipse(48, 12, 46, 10,
                  fill(svg.linearUser({{0, kWhite, 0}, {0.75, kWhite, 0.7}, {1, kWhite, 1}}, 2, 0, 94, 0))));
  svg.add(ellipse(80, 12, 12, 5, fill(kWhite)));
  return svg;
}

// The gradient runs across the beam's thickness, not along it, and is symmetrical about the bright
// core. The corner radius of 24 is half the thickness, so the ends are round, with 4 units of
// margin beyond them.
Svg beam(bool vertical) {
  double w = vertical ? 48 : 256, h = vertical ? 256 : 48;
  Svg svg(w, h);
  std::string across =
      vertical
          ? svg.linearUser({{0, kWhite, 0}, {0.35, kWhite, 0.6}, {0.5, kWhite, 1}, {0.65, kWhite, 0.6}, {1, kWhite, 0}},
                           0, 0, 48, 0)
          : svg.linearUser({{0, kWhite, 0}, {0.35, kWhite, 0.6}, {0.5, kWhite, 1}, {0.65, kWhite, 0.6}, {1, kWhite, 0}},
                           0, 0, 0, 48);
  if (vertical) {
    svg.add(rect(0, 4, 48, 248, 24, fill(across)));
  } else {
    svg.add(rect(4, 0, 248, 48, 24, fill(across)));
  }
  return svg;
}

Svg swirl() {
  Svg svg(64, 64);
  // Two arms start half a turn apart and sweep 270 degrees while the radius grows from 3 to 28.
  // Half the stroke adds 2.5, which still fits inside 32.
  for (int arm = 0; arm < 2; ++arm) {
    std::vector<Pt> pts;
    for (int k = 0; k <= 10; ++k) {
      double t = k / 10.0;
      double a = rad(arm * 180 + t * 270);
      pts.emplace_back(32 + (3 + 25 * t) * std::cos(a), 32 + (3 + 25 * t) * std::sin(a));
    }
    svg.add(path(smoothOpen(pts), stroke(kWhite, 5, 0.95)));
  }
  return svg;
}

Svg shell() {
  Svg svg(48, 48);
  svg.add(path("M6,30 C8,14 22,6 40,8 L36,18 C26,18 18,24 16,34 Z",
               fill(kWhite, 0.85) + " stroke=\"#ffffff\" stroke-width=\"2\" stroke-linejoin=\"round\""));
  // A grey line inside the casing follows its curve and, like the other grey parts, remains darker
  // than the rest after tinting.
  svg.add(path("M12,28 C14,18 22,13 32,12", stroke(Colour{200, 200, 200}, 2, 0.7)));
  return svg;
}

// The burst's ring and droplets are white for the kind's colour, between dark edges, so they
// read on the bright meadow as well as the night sky.
const Colour kEdge{42, 34, 51};

Svg burstRing() {
  Svg svg(128, 128);
  // Wider than the white ring by 3 units on both sides, which is the dark edge that remains
  // visible. It reaches 62 units out, within the picture's 64.
  svg.add(circle(64, 64, 52, stroke(kEdge, 20, 0.8)));
  svg.add(circle(64, 64, 52, stroke(kWhite, 14)));
  svg.add(circle(64, 64, 55, stroke(kWhite, 4)));
  return svg;
}

Svg droplet() {
  Svg svg(48, 48);
  // Half of the outline lies outside the circle, so the droplet extends 22 units from the centre
  // and keeps 2 units clear of the border. The light grey body lets the white glint stand out.
  svg.add(circle(24, 24, 20,
                 fill(Colour{215, 215, 215}) + " stroke=\"#2a2233\" stroke-width=\"4\" stroke-opacity=\"0.85\""));
  svg.add(ellipse(18, 17, 6, 4, fill(kWhite) + " transform=\"" + rotate(-40, 18, 17) + "\""));
  return svg;
}

}  // namespace

// Writes one picture per name. beam and shotChange are called twice with opposite flags, so an
// edit to their shared part changes two textures.
void writeParticles(Output& out) {
  out.write("fx_burst_ring", burstRing());
  out.write("fx_droplet", droplet());
  out.write("fx_glow", glow(64));
  out.write("fx_spark", spark());
  out.write("fx_star", star());
  out.write("fx_ring", ringTex());
  out.write("fx_shard", shard());
  out.write("fx_flake", flake());
  out.write("fx_ice", iceChunk());
  out.write("fx_bolt", bolt());
  out.write("fx_bubble", bubble());
  out.write("fx_drop", drop());
  out.write("fx_smoke", smoke());
  out.write("fx_confetti", confetti());
  out.write("fx_heart", heart());
  out.write("fx_plus3", shotChange(true));
  out.write("fx_minus3", shotChange(false));
  out.write("fx_streak", streak());
  out.write("fx_beam", beam(false));
  out.write("fx_beam_v", beam(true));
  out.write("fx_swirl", swirl());
  out.write("fx_shell", shell());
}

}  // namespace artgen
