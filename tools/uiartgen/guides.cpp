/*
 * Builds the pictures that explain the game's rules, together with the frames and overlays they
 * are shown with. addGuides() first adds two backdrops, then walks the table from guides() and
 * lets card() draw each entry on a fresh sheet, and last adds the finger, the dimming layers and
 * the gift panel. Each table entry is a function that paints through a Scene, a thin set of
 * helpers over one Svg. Later shapes cover earlier ones, so the order of calls inside an entry
 * decides what lies on top. The size constants tie cards and backdrops together: a card has
 * exactly the size of the slot left for it.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tools/uiartgen/embed.h"
#include "tools/uiartgen/frame.h"
#include "tools/uiartgen/glyphs.h"
#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"
#include "tools/uiartgen/parts.h"

namespace uiartgen {

using namespace look;

namespace {

// A guide picture is a small board scene: the real bubbles of the play scene with arrows,
// bursts and aim dots that tell what happens.
struct Scene {
  // Only borrowed: the Svg must outlive the Scene. card() keeps both on its stack and runs the
  // draw function before it returns the sheet.
  Svg& s;

  void bub(int kind, double x, double y, double r = 26) { art("_bubble_" + std::to_string(kind), x, y, r); }
  // The size handed on is 72/70 of the diameter, so a radius of 35 asks for 72. Code that already
  // has a full size must undo this factor, as cannon() does, or call drawPlayArt directly.
  void art(const std::string& name, double x, double y, double r) { drawPlayArt(s, name, x, y, r * 2 * 72 / 70); }
  // An empty place: a faint disc with a dashed rim. Each of the ten dashes covers 20 of its 36
  // degrees and leaves a gap of 16. The 3 taken off r keeps the rim's stroke inside the bubble's
  // outline.
  void ghost(double x, double y, double r = 26) {
    s.circle(x, y, r - 3, fill(pal::white, 0.18));
    for (int i = 0; i < 10; ++i) {
      const double a0 = rad(i * 36), a1 = rad(i * 36 + 20);
      PathData d;
      d.M(x + std::cos(a0) * (r - 3), y + std::sin(a0) * (r - 3))
          .A(r - 3, r - 3, 0, false, true, x + std::cos(a1) * (r - 3), y + std::sin(a1) * (r - 3));
      s.path(d, line(pal::white, 3, 0.8));
    }
  }
  void burst(double x, double y, double r) {
    PathData d;
    for (int i = 0; i < 16; ++i) {
      // Sixteen corners, 22.5 degrees apart, alternate between r and 0.55 r, giving eight spikes
      // with the first one at the top.
      const double a = rad(i * 22.5 - 90), rr = (i % 2 == 0) ? r : r * 0.55;
      if (i == 0) d.M(x + std::cos(a) * rr, y + std::sin(a) * rr);
      else d.L(x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    d.Z();
    s.path(d, filled("#FFF3A0", Colour::hex("#E08A10"), r * 0.08));
    s.circle(x, y, r * 0.3, fill(pal::white, 0.9));
  }
  // The two ends must differ, because the direction is divided by their distance. They should also
  // be more than 22 apart, the length of the head, or the shaft would run backwards.
  void arrow(double x1, double y1, double x2, double y2, const Colour& c = pal::white) {
    const double len = std::hypot(x2 - x1, y2 - y1), ux = (x2 - x1) / len, uy = (y2 - y1) / len;
    const double hx = x2 - ux * 22, hy = y2 - uy * 22;
    PathData head;
    // (-uy, ux) is the direction turned by a quarter, so the head's base is 36 wide, 18 to each
    // side of the shaft.
    head.M(x2, y2).L(hx - uy * 18, hy + ux * 18).L(hx + uy * 18, hy - ux * 18).Z();
    const std::string shaft = "M" + num(x1) + "," + num(y1) + " L" + num(hx) + "," + num(hy);
    // Both dark shapes come before both coloured ones; otherwise the head's dark edge would cut
    // across the shaft.
    s.path(shaft, line(pal::ink, 22));
    s.path(head, filled(pal::ink.str(), pal::ink, 10));
    s.path(shaft, line(c, 10));
    s.path(head, filled(c.str(), c, 2));
  }
  void dots(double x1, double y1, double x2, double y2, int n) {
    // Draws n + 1 dots, both ends included, so n = 1 gives two. n must be at least 1, since it is
    // the divisor.
    for (int i = 0; i <= n; ++i) {
      const double t = double(i) / n;
      s.circle(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 5, filled("#FFFFFF", Colour::hex("#5A6E96"), 2));
    }
  }
  void fall(double x, double y, double r) {  // speed lines above something falling
    for (int i = -1; i <= 1; ++i) {
      // Three lines half a radius apart run from 1.1 r to 2 r above the centre; for r = 26 that is
      // 28.6 to 52 up, clear of the bubble itself.
      s.path("M" + num(x + i * r * 0.5) + "," + num(y - r * 1.1) + " L" + num(x + i * r * 0.5) + "," + num(y - r * 2),
             line(pal::white, 5, 0.8));
    }
  }
  // The bar reaches from y - 8 to y + 4. With y = 46 it ends at 50, just above bubbles of radius
  // 26 centred at 78.
  void ceiling(double y, double w) { s.rect(16, y - 8, w - 32, 12, 6, filled("#8D6E55", Colour::hex("#5A4030"), 3)); }
  void cannon(double x, double y, double size, int shot) {
    // Multiplying by 70/72 cancels the factor in art(), so the cannon comes out at exactly the
    // given size.
    art("cannon", x, y, size / 2 * 70 / 72);
    art("shoot_pao", x, y, size / 2 * 70 / 72);
    // A shot of 0 leaves the cannon unloaded. The bubble is drawn last so that it lies on top of
    // the barrel art.
    if (shot > 0) bub(shot, x, y, size * 0.18);
  }
  void yes(double x, double y) { glyphBadge(s, x, y, 24, pal::buttonGreen, Glyph::Check); }
  void no(double x, double y) { glyphBadge(s, x, y, 24, pal::buttonRed, Glyph::Close); }
  // A row of bubble centres r apart, as on the board.
  static std::vector<double> row(double x0, int n, double step = 52) {
    // The default step of 52 is twice the default radius, so neighbours just touch.
    std::vector<double> xs;
    for (int i = 0; i < n; ++i) xs.push_back(x0 + i * step);
    return xs;
  }
};

// Paints the shadow and the sky panel first and then hands the sheet to the draw function, which
// gets the full width and height, margins included.
Svg card(double w, double h, const std::function<void(Scene&, double, double)>& draw) {
  Svg s(w, h);
  s.rect(4, 8, w - 8, h - 10, 30, fill(Colour::hex("#2A1A10"), 0.18));
  s.rect(4, 4, w - 8, h - 12, 30,
         filled(s.linear({{0, Colour::hex("#CDEBFB")}, {1, Colour::hex("#9FD0F0")}}), Colour::hex("#5E8DBF"), 5));
  Scene sc{s};
  draw(sc, w, h);
  return s;
}

using Draw = std::function<void(Scene&, double, double)>;

struct Guide {
  // Becomes the number in the picture's name, guide_Panel_<panel>, so it must be unique in the
  // table.
  int panel;
  bool big;  // on the second, larger backdrop
  Draw draw;
};

// The functions capture nothing; they learn the size of the sheet from their last two arguments
// and leave an argument unnamed when they place things by fixed numbers.
std::vector<Guide> guides() {
  return {
      {1, false,  // aim and shoot; three of a colour burst; the caged puppy goes free
       [](Scene& g, double w, double) {
         const double cx = w / 2 + 40, cy = 98;
         g.art("_bubble_51", cx, cy, 28);
         for (int i = 0; i < 6; ++i) {
           // Neighbours sit 60 degrees apart. With y growing downward, i = 2 is 120 degrees, the
           // lower left, which faces the cannon.
           const double a = rad(i * 60);
           if (i == 2) continue;  // the gap the shot bursts open
           g.bub(5, cx + std::cos(a) * 54, cy + std::sin(a) * 54, 26);
         }
         g.bub(1, cx - 140, cy - 10);
         g.bub(3, cx - 190, cy + 30);
         // The same spot as the skipped neighbour, about (273, 145). The bubble comes after the
         // ring and the burst after the bubble, so the burst covers it.
         g.bub(5, cx + std::cos(rad(120)) * 54, cy + std::sin(rad(120)) * 54, 26);
         g.burst(cx + std::cos(rad(120)) * 54, cy + std::sin(rad(120)) * 54, 30);
         // The aim line stops at 176, right under the burst, whose lowest spike reaches about 175.
         g.dots(w / 2 - 10, 258, cx - 34, 176, 6);
         g.cannon(w / 2 - 20, 300, 110, 5);
         g.art("SavaAnimation/00", cx + 130, cy + 90, 30);
       }},
      {2, false,  // free the top row
       [](Scene& g, double w, double) {
         g.ceiling(46, w);
         const auto xs = Scene::row(64, 9);
         // 0 is no bubble kind here; it marks a cleared place that is drawn as a ghost.
         const int colours[9] = {1, 4, 3, 0, 0, 0, 4, 1, 3};
         for (std::size_t i = 0; i < 9; ++i) {
           if (colours[i] == 0) {
             g.ghost(xs[i], 78);
           } else {
             g.bub(colours[i], xs[i], 78);
           }
         }
         // The second row is shifted by half a step and lies 46 lower, close to 52 times sin 60,
         // so the rows nest. The kinds run 1, 3, 5 and repeat.
         for (std::size_t i = 0; i < 8; ++i) g.bub(1 + static_cast<int>(i * 2 % 6), xs[i] + 26, 124);
         for (std::size_t i = 3; i <= 5; ++i) {
           // The cast matters: i is unsigned, so i - 4 would wrap to a huge number for i = 3. As
           // int the three heights are 180, 190 and 200.
           g.art("SavaAnimation_dogbone", xs[i], 150 + (static_cast<int>(i) - 4) * 10 + 40, 26);
           g.arrow(xs[i], 240, xs[i], 200, Colour::hex("#FFD23A"));
         }
         g.cannon(w / 2, 300, 100, 4);
       }},
      {3, false,  // five bursting shots in a row load a bomb
       [](Scene& g, double, double h) {
         // The bursts grow from 18 to 34 and climb by 10 each, leading the eye towards the arrow.
         // The last one ends at 332, before the arrow starts at 350.
         for (int i = 0; i < 5; ++i) g.burst(50 + i * 62, h / 2 + 20 - i * 10, 18 + i * 4);
         g.arrow(350, h / 2, 400, h / 2);
         g.art("five_battle_effect", 450, h / 2, 70);
         g.bub(13, 450, h / 2, 40);
       }},
      {4, false,  // beat the clock: clear the whole board in time
       [](Scene& g, double, double h) {
         stopwatch(g.s, 110, h / 2 + 10, 72, 120);
         g.arrow(200, h / 2, 260, h / 2);
         const double bx = 380;
         for (int r = 0; r < 3; ++r) {
           // Rows hold 3, 2 and 3 places. The middle one is shifted by 26, so its two places sit
           // between those above and below.
           for (int c = 0; c < 3 - r % 2; ++c) g.ghost(bx - 52 + c * 52 + (r % 2) * 26, 110 + r * 46, 24);
         }
         g.burst(bx - 20, 130, 26);
         g.burst(bx + 40, 190, 22);
         g.yes(bx + 80, 250);
       }},
      {5, false,  // the colour ball: three given, one clears several colours at once
       [](Scene& g, double, double h) {
         gift(g.s, 100, h / 2 + 60, 120);
         for (int i = 0; i < 3; ++i) g.bub(12, 56 + i * 44, h / 2 - 40 - (i == 1 ? 24 : 0), 22);
         g.arrow(180, h / 2, 240, h / 2);
         const int cols[3] = {1, 4, 3};
         for (int c = 0; c < 3; ++c) {
           for (int r = 0; r < 3; ++r) g.bub(cols[c], 300 + c * 54, 70 + r * 52, 25);
         }
         g.bub(12, 354, 290, 26);
         g.dots(354, 260, 354, 240, 1);
         // The three bursts lie on the lowest bubble of each column: 174 is 70 + 2 * 52.
         g.burst(300, 174, 24);
         g.burst(354, 174, 24);
         g.burst(408, 174, 24);
       }},
      {6, false,  // covered bubbles show their colour when a group bursts beside them
       [](Scene& g, double, double h) {
         const double y = h / 2;
         // Left of the arrow is the state before, right of it the state after. Two touching
         // bubbles and a third nested below form the group, with the burst over their middle.
         g.bub(2, 70, y - 40);
         g.bub(2, 122, y - 40);
         g.bub(2, 96, y + 6);
         g.burst(96, y - 20, 34);
         g.bub(24, 170, y + 6);
         g.arrow(230, y, 300, y);
         g.bub(4, 380, y, 40);
         sparkle(g.s, 432, y - 44, 14, Colour::hex("#FFFFFF"));
         sparkle(g.s, 336, y + 44, 10, Colour::hex("#FFD23A"));
       }},
      {7, false,  // obstacles never burst; they only fall
       [](Scene& g, double w, double) {
         g.ceiling(40, w);
         for (int i = 0; i < 3; ++i) {
           g.bub(31, 90 + i * 52, 74);
         }
         g.bub(1, 116, 300);
         g.dots(116, 270, 116, 120, 5);
         g.no(160, 120);
         for (int i = 0; i < 3; ++i) {
           // The supporting row bursts at 320, 372 and 424, and the two obstacles fall from the
           // half steps between, at 346 and 398. The arrow at 372 is centred under them.
           g.bub(2, 320 + i * 52, 74);
           g.burst(320 + i * 52, 74, 22);
         }
         for (int i = 0; i < 2; ++i) {
           g.bub(31, 346 + i * 52, 200, 26);
           g.fall(346 + i * 52, 200, 26);
         }
         g.arrow(372, 250, 372, 310);
       }},
      {8, false,  // free the monsters so they fall into the pots
       [](Scene& g, double, double h) {
         g.art("bubble_54", 140, 70, 30);
         for (int i = 0; i < 3; ++i) {
           g.bub(3, 88 + i * 52, 124);
           g.burst(88 + i * 52, 124, 20);
         }
         g.arrow(230, 110, 290, 110);
         g.art("bubble_54", 390, 140, 30);
         g.fall(390, 140, 30);
         // Shares the monster's x of 390, so the fall lines point straight into the pot.
         g.art("pot", 390, h - 70, 70);
       }},
      {9, false,  // the booster bar
       [](Scene& g, double w, double h) {
         const double y = h / 2 + 10;
         // The wooden plate starts only 10 above the buttons' centres, so their upper parts stand
         // out over it. The finger comes last and lies over the left button.
         g.s.rect(
             w / 2 - 170, y - 10, 340, 100, 44,
             filled(g.s.linear({{0, Colour::hex("#C98B52")}, {1, Colour::hex("#9A6236")}}), Colour::hex("#5E3A1E"), 5));
         roundButton(g.s, w / 2 - 80, y, 62, pal::buttonPurple);
         g.bub(12, w / 2 - 80, y, 38);
         roundButton(g.s, w / 2 + 80, y, 62, pal::buttonBlue);
         g.bub(11, w / 2 + 80, y, 38);
         finger(g.s, w / 2 - 58, y + 24, 110);
       }},
      {10, false,  // the rotating wheel: clear every bubble around the monster
       [](Scene& g, double w, double h) {
         const double cx = w / 2 - 40, cy = h / 2;
         for (int i = 0; i < 6; ++i) {
           const double a = rad(i * 60);
           // % and * bind equally from the left, so this is 1 + (i % 3) * 2: kinds 1, 3, 5, 1, 3,
           // 5, with equal ones facing each other.
           g.bub(1 + i % 3 * 2, cx + std::cos(a) * 60, cy + std::sin(a) * 60, 28);
         }
         g.art("bubble_53", cx, cy, 32);
         const Colour arrow = Colour::hex("#F08A24");
         // Two arcs of 120 degrees, half a turn apart: 200 to 320 over the top and 20 to 140
         // underneath. Each stays under 180, so the large flag is false. A dark stroke twice as
         // wide gives the outline.
         for (double from : {200.0, 20.0}) {
           PathData a;
           const double r = 122;
           a.M(cx + r * std::cos(rad(from)), cy + r * std::sin(rad(from)))
               .A(r, r, 0, false, true, cx + r * std::cos(rad(from + 120)), cy + r * std::sin(rad(from + 120)));
           g.s.path(a, line(arrow.darker(0.5), 20));
           g.s.path(a, line(arrow, 10));
         }
         g.yes(cx + 190, cy + 100);
       }},
      {11, true,  // ice breaks with the bubble that hits it
       [](Scene& g, double, double h) {
         const double y = h / 2 - 20;
         g.bub(4, 90, y + 130, 32);
         // The aim dots end just outside the ice bubble's radius of 52, so they do not run into
         // it.
         g.dots(112, y + 100, 160, y + 44, 3);
         g.bub(37, 200, y, 52);
         g.arrow(270, y, 340, y);
         g.art("fx_ice", 430, y, 56);
         g.burst(430, y, 44);
       }},
      {12, false,  // plus three: hit it for three more shots
       [](Scene& g, double, double h) {
         const double y = h / 2;
         g.bub(39, 120, y - 30, 40);
         g.bub(2, 120, y + 120, 24);
         g.dots(120, y + 90, 120, y + 20, 3);
         g.arrow(190, y - 20, 260, y - 20);
         // One bubble for each extra shot, kinds 1, 3 and 5; the plus badge overlaps the upper
         // right of the last one at 422.
         for (int i = 0; i < 3; ++i) g.bub(1 + i * 2, 310 + i * 56, y - 20, 26);
         glyphBadge(g.s, 450, y - 60, 26, pal::buttonGreen, Glyph::Plus);
       }},
      {13, false,  // the bomb bubble blasts its neighbours when hit
       [](Scene& g, double, double h) {
         const double cx = 130, cy = h / 2 - 10;
         for (int i = 0; i < 6; ++i) {
           const double a = rad(i * 60 + 30);
           // Neighbours at a distance of 52 with radius 26 touch the bomb and each other. The
           // ghosts on the right use the same angles and distance, so the two halves can be
           // compared place by place.
           g.bub(1 + i % 4, cx + std::cos(a) * 52, cy + std::sin(a) * 52, 26);
         }
         g.bub(34, cx, cy, 26);
         g.arrow(230, cy, 290, cy);
         const double bx = 400;
         for (int i = 0; i < 6; ++i) {
           const double a = rad(i * 60 + 30);
           g.ghost(bx + std::cos(a) * 52, cy + std::sin(a) * 52, 26);
         }
         g.burst(bx, cy, 60);
       }},
      {14, false,  // row lightning clears its whole row when hit
       [](Scene& g, double w, double) {
         // A step of 57 spreads eight bubbles over 60 to 459. The lower row reuses these centres,
         // so each burst is straight below the bubble it replaces.
         const auto xs = Scene::row(60, 8, 57);
         for (std::size_t i = 0; i < 8; ++i) g.bub(i == 3 ? 35 : 1 + static_cast<int>(i % 5), xs[i], 90, 26);
         g.arrow(w / 2, 140, w / 2, 196);
         // Called directly because the beam is given by its full width, 480 here, without the
         // factor art() applies.
         drawPlayArt(g.s, "fx_beam", w / 2, 262, w - 40);
         for (std::size_t i = 0; i < 8; ++i) g.burst(xs[i], 262, 20);
       }},
      {15, false,  // snow needs two hits
       [](Scene& g, double w, double h) {
         const double y = h / 2 - 30;
         g.bub(38, 80, y, 38);
         g.bub(4, 80, y + 140, 22);
         g.dots(80, y + 112, 80, y + 48, 3);
         g.arrow(132, y, 182, y);
         // The half-broken state has a suffix in its name that bub() cannot build from a number,
         // so it goes through art(). The same shot is drawn below both states to count the two
         // hits.
         g.art("_bubble_38_0", 250, y, 38);
         g.bub(4, 250, y + 140, 22);
         g.dots(250, y + 112, 250, y + 48, 3);
         g.arrow(302, y, 352, y);
         g.ghost(w - 80, y, 38);
         g.burst(w - 80, y, 30);
       }},
      {16, false,  // stones never burst; they only fall
       [](Scene& g, double w, double) {
         g.ceiling(40, w);
         for (int i = 0; i < 4; ++i) {
           // Four bursting bubbles centred on 234 hold up three stones that start in the half
           // steps between them; the arrow at 234 points down from their middle.
           g.bub(3, 156 + i * 52, 74);
           g.burst(156 + i * 52, 74, 22);
         }
         for (int i = 0; i < 3; ++i) {
           g.bub(52, 182 + i * 52, 160);
           g.fall(182 + i * 52, 160, 26);
         }
         g.arrow(234, 210, 234, 290);
         g.bub(52, 80, 250, 26);
         g.no(110, 220);
       }},
      {17, false,  // the colour changer takes the colour of a burst beside it
       [](Scene& g, double, double h) {
         const double y = h / 2;
         // The same layout as the covered-bubble picture, but the result has the kind of the burst
         // group, 6, and must change along with it.
         g.bub(6, 70, y - 40);
         g.bub(6, 122, y - 40);
         g.bub(6, 96, y + 6);
         g.burst(96, y - 20, 34);
         g.bub(33, 170, y + 6);
         g.arrow(230, y, 300, y);
         g.bub(6, 380, y, 40);
         sparkle(g.s, 430, y - 44, 14, Colour::hex("#FFFFFF"));
       }},
      {18, false,  // the bubble ball grows bubbles of your colour around it
       [](Scene& g, double, double h) {
         const double y = h / 2 - 10;
         g.bub(36, 110, y, 34);
         g.bub(2, 110, y + 130, 24);
         g.dots(110, y + 100, 110, y + 44, 3);
         g.arrow(190, y, 250, y);
         const double cx = 370;
         for (int i = 0; i < 6; ++i) {
           const double a = rad(i * 60);
           // The new ring uses kind 2, the same as the shot on the left; that match is the point
           // of the picture.
           g.bub(2, cx + std::cos(a) * 58, y + std::sin(a) * 58, 27);
         }
         g.bub(36, cx, y, 30);
         sparkle(g.s, cx + 80, y - 80, 12, Colour::hex("#FFFFFF"));
       }},
      {19, true,  // minus three: hitting it costs three shots
       [](Scene& g, double w, double h) {
         const double y = h / 2 - 30;
         g.bub(40, 150, y - 40, 50);
         g.bub(5, 150, y + 160, 28);
         g.dots(150, y + 128, 150, y + 20, 4);
         g.no(204, y - 90);
         g.arrow(230, y - 40, 290, y - 40);
         // Three ghosts stand for the three lost shots.
         for (int i = 0; i < 3; ++i) g.ghost(350 + i * 62, y - 40, 28);
         glyphBadge(g.s, 500, y - 84, 26, pal::buttonRed, Glyph::Close);
         g.bub(5, 420, y + 120, 28);
         g.bub(5, 478, y + 120, 28);
         // The lower path leads to a pair of the shot's own kind, showing the better choice marked
         // by the tick.
         g.dots(300, y + 196, 390, y + 138, 3);
         g.yes(w - 50, y + 170);
       }},
      {20, true,  // the vortex swallows shots that land next to it
       [](Scene& g, double w, double h) {
         const double cx = w / 2 + 70, cy = h / 2;
         g.art("bull_sprite/00", cx, cy, 96);
         for (int i = 0; i < 5; ++i) {
           // A spiral inward: each step turns 48 degrees, comes 34 closer and shrinks the bubble
           // by 4, from radius 30 at distance 230 to 14 at 94. The factor 0.7 flattens it
           // vertically.
           const double a = rad(150 + i * 48), r = 230 - i * 34;
           g.bub(1 + i % 4, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.7, 30 - i * 4);
         }
         g.no(cx + 90, cy - 90);
       }},
  };
}

// Guide backdrops: the frame every guide picture sits on (two sizes), then the picture's
// own size inside it.
constexpr double kSmallW = 520, kSmallH = 360, kBigW = 560, kBigH = 420;

void backdrop(Catalogue& c, const std::string& name, bool big) {
  const double pw = big ? kBigW : kSmallW, ph = big ? kBigH : kSmallH;
  // Everything starts below the ribbon's tails.
  Frame f = panelFrame(pw + 80, ph + 350, Colour::hex("#2BA39A"));
  // The bed is 6 larger than the picture slot on each side, which is why it starts at 86 and the
  // slot at 92. Move the two together.
  f.svg.rect(f.cx() - pw / 2 - 6, f.y + 86, pw + 12, ph + 12, 34, fill(Colour::hex("#D9BC85"), 0.8));
  f.place("Panel", f.cx() - pw / 2, f.y + 92, pw, ph);
  // The bed ends at ph + 98, so the text starts 20 below it. Offsets that include ph let both
  // sizes share this layout.
  f.labelWell("text", f.x + 40, f.y + ph + 118, f.w - 80, 100);
  f.roundBed("yes", f.cx(), f.y + ph + 276, 56);
  f.addTo(c, name);
}

void fingerAndGift(Catalogue& c) {
  Svg fingerPic(160, 190);
  finger(fingerPic, 46, 18, 130);
  c.add("Guider", fingerPic);
  Svg zone(280, 280);
  const Colour glow = Colour::hex("#FFF6B0");
  // The glow is clear at the centre, strongest at 0.85 of the way out and gone at the rim, so
  // whatever lies under the middle stays visible.
  zone.circle(140, 140, 136, fill(zone.radial({{0, glow, 0}, {0.7, glow, 0.35}, {0.85, glow, 0.6}, {1, glow, 0}})));
  zone.circle(140, 140, 104, line(pal::white, 8, 0.85));
  c.add("PanelBack", zone);
  Svg dim(720, 1280);
  dim.rect(0, 0, 720, 1280, 0, fill(Colour::hex("#140C22"), 0.55));
  c.add("PanelBgGuide", dim);
  Svg start(720, 1280);
  start.rect(0, 0, 720, 1280, 0, fill(Colour::hex("#140C22"), 0.3));
  c.add("PanelGuideBGStart", start);

  Frame f = panelFrame(560, 560, Colour::hex("#E24A6A"));
  const Colour rays = Colour::hex("#FFE27A");
  // The gradient is given in sheet coordinates, so its centre and radius must repeat the circle's
  // own.
  f.svg.circle(f.cx(), f.y + 220, 170, fill(f.svg.radialUser({{0, rays, 0.8}, {1, rays, 0}}, f.cx(), f.y + 220, 170)));
  gift(f.svg, f.cx(), f.y + 280, 190);
  for (int i = 0; i < 3; ++i)
    drawPlayArt(f.svg, "_bubble_12", f.cx() + (i - 1) * 90, f.y + 120 - (i == 1 ? 26 : 0), 74);
  // The slot matches the middle ball, which is raised by 26 from 120 to 94 and is 74 wide.
  f.placeCentred("GuideImage", f.cx(), f.y + 94, 74, 74);
  f.labelWell("text", f.x + 40, f.y + 420, f.w - 80, 90);
  f.addTo(c, "panleGive");
}

}  // namespace

void addGuides(Catalogue& c) {
  backdrop(c, "bgone", false);
  backdrop(c, "bgtwo", true);
  for (const Guide& g : guides()) {
    // The flag must select the same sizes as in backdrop(), or the picture would not fit its slot.
    c.add("guide_Panel_" + std::to_string(g.panel),
          g.big ? card(kBigW, kBigH, g.draw) : card(kSmallW, kSmallH, g.draw));
  }
  fingerAndGift(c);
}

}  // namespace uiartgen
