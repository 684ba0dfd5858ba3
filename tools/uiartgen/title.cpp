/*
 * Draws the logo, the win banner, the title backdrop and two title panels. Each picture is painted
 * from back to front and then added to the catalogue under its name. The backdrop also hands over
 * named rectangles, and the panel with the game rows records its own through a Frame, which is
 * closed before it is added.
 */
#include <cmath>
#include <string>

#include "tools/uiartgen/figures.h"
#include "tools/uiartgen/frame.h"
#include "tools/uiartgen/items.h"
#include "tools/uiartgen/letters.h"
#include "tools/uiartgen/look.h"
#include "tools/uiartgen/parts.h"

namespace uiartgen {

using namespace look;

namespace {

// One colour for each of the ten letters of the name in `logo`, with the first four repeated at
// the end. Keep the count in step with the name.
const std::vector<Colour> kNameColours = {Colour::hex("#E8632A"), Colour::hex("#F5B400"), Colour::hex("#2DB37A"),
                                          Colour::hex("#3FA5E6"), Colour::hex("#2F7FD0"), Colour::hex("#C9609F"),
                                          Colour::hex("#E8632A"), Colour::hex("#F5B400"), Colour::hex("#2DB37A"),
                                          Colour::hex("#3FA5E6")};

void logo(Catalogue& c) {
  Svg s(720, 300);
  const std::string name = "Glimmerpop";
  const double k = 0.72;
  // wordWidth knows nothing of the scale, so its result is multiplied by k before centring. A word
  // measuring 800 becomes 576 wide and starts at (720 - 576) / 2 = 72.
  const double w = wordWidth(name) * k;
  WordStyle st;
  st.colours = kNameColours;
  st.arc = 34;
  drawWord(s, name, (720 - w) / 2, 84, k, st);
  // Bubbles drifting about the name.
  miniBubble(s, 40, 60, 26, 4);
  miniBubble(s, 684, 54, 28, 1);
  miniBubble(s, 640, 250, 22, 3);
  miniBubble(s, 84, 252, 20, 6);
  sparkle(s, 120, 30, 13, Colour::hex("#FFD23A"));
  sparkle(s, 590, 24, 11, Colour::hex("#FFFFFF"));
  sparkle(s, 700, 160, 9, Colour::hex("#FFD23A"));
  c.add("logo", s);
}

void youWin(Catalogue& c) {
  Svg s(680, 300);
  look::ribbon(s, 340, 150, 560, 96, Colour::hex("#E04B3C"));
  const std::string text = "YOU WIN!";
  const double k = 0.86;
  const double w = wordWidth(text) * k;
  WordStyle st;
  st.colours = {Colour::hex("#FFC533")};
  st.outline = Colour::hex("#7A3A10");
  st.arc = 18;
  drawWord(s, text, (680 - w) / 2, 84, k, st);
  // The stars come in mirrored pairs: their x values add up to the width of 680 and their tilts
  // are opposite.
  star(s, 44, 150, 30, -18);
  star(s, 636, 150, 30, 18);
  star(s, 100, 238, 22, -10);
  star(s, 580, 238, 22, 10);
  sparkle(s, 30, 180, 12, Colour::hex("#FFFFFF"));
  sparkle(s, 652, 186, 12, Colour::hex("#FFFFFF"));
  c.add("YouWin", s);
}

void cloud(Svg& s, double x, double y, double size, double opacity) {
  // The opacity applies to each of the three shapes, so overlaps are denser: at 0.85, two layers
  // cover about 0.98.
  const Style st = fill(Colour::hex("#FFFFFF"), opacity);
  s.ellipse(x, y, size, size * 0.42, st);
  s.circle(x - size * 0.35, y - size * 0.2, size * 0.38, st);
  s.circle(x + size * 0.2, y - size * 0.32, size * 0.48, st);
}

void floatingBubble(Svg& s, double x, double y, double r) {
  const Colour tint = Colour::hex("#BFE6FF");
  s.circle(x, y, r,
           fill(s.radialUser({{0, Colour::hex("#FFFFFF"), 0.1}, {0.75, tint, 0.18}, {1, tint, 0.55}}, x - r * 0.3,
                             y - r * 0.35, r * 1.3)));
  s.circle(x, y, r, line(Colour::hex("#FFFFFF"), r * 0.06, 0.7));
  // Turning about the highlight's own centre tilts it without moving it.
  s.open(rotate(-35, x - r * 0.4, y - r * 0.45));
  s.ellipse(x - r * 0.4, y - r * 0.45, r * 0.28, r * 0.14, fill(Colour::hex("#FFFFFF"), 0.8));
  s.close();
}

void titleBackdrop(Catalogue& c) {
  Svg s(720, 1280);
  s.rect(0, 0, 720, 1280, 0,
         fill(s.linear({{0, Colour::hex("#6EC6F5")}, {0.55, Colour::hex("#BDE7FA")}, {1, Colour::hex("#FFF2D6")}})));
  const Colour sun = Colour::hex("#FFF3B0");
  for (int i = 0; i < 14; ++i) {
    // Each ray is 11 degrees wide and they start 25.7 apart, so 14 of them fill 359.8 degrees,
    // almost exactly a full turn.
    const double a0 = rad(i * 25.7), a1 = rad(i * 25.7 + 11);
    PathData ray;
    // At a length of 1200 the far ends fall outside the picture or behind the hills, which are
    // drawn later.
    ray.M(560, 180)
        .L(560 + std::cos(a0) * 1200, 180 + std::sin(a0) * 1200)
        .L(560 + std::cos(a1) * 1200, 180 + std::sin(a1) * 1200)
        .Z();
    s.path(ray, fill(sun, 0.12));
  }
  // The circle and its gradient share centre and radius, so the glow reaches zero opacity exactly
  // at the edge.
  s.circle(560, 180, 240, fill(s.radialUser({{0, sun, 0.8}, {0.4, sun, 0.3}, {1, sun, 0}}, 560, 180, 240)));
  cloud(s, 150, 160, 90, 0.85);
  cloud(s, 600, 420, 70, 0.7);
  cloud(s, 90, 560, 60, 0.6);
  for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{
           {90, 400, 36}, {640, 620, 28}, {200, 700, 20}, {560, 820, 44}, {110, 860, 26}, {400, 560, 18}}) {
    floatingBubble(s, x, y, r);
  }
  // Rolling hills with the pup waving from the nearest one.
  PathData far, near;
  far.M(0, 940).Q(180, 860, 380, 920).Q(560, 970, 720, 900).L(720, 1280).L(0, 1280).Z();
  near.M(0, 1030).Q(260, 950, 460, 1010).Q(620, 1060, 720, 1020).L(720, 1280).L(0, 1280).Z();
  s.path(far, filled(s.linear({{0, Colour::hex("#8ED16A")}, {1, Colour::hex("#6DB85A")}}), Colour::hex("#4E9A44"), 4));
  s.path(near, filled(s.linear({{0, Colour::hex("#A6DB74")}, {1, Colour::hex("#7CC65E")}}), Colour::hex("#5AA84A"), 4));
  for (int i = 0; i < 9; ++i) {
    // Height and colour both follow i % 3, so the flowers form rows at 1090, 1140 and 1190 with
    // one colour each.
    const double x = 40 + i * 80, y = 1090 + (i % 3) * 50;
    const char* petals[] = {"#F26D8F", "#FFFFFF", "#FFB23A"};
    s.circle(x, y, 7, fill(Colour::hex(petals[i % 3])));
    s.circle(x, y, 3, fill(Colour::hex("#FFD23A")));
  }
  // SVG applies the rightmost transform first: the pup is scaled, then moved. A local point (100,
  // 0) lands at (525, 820); in the reverse order the offset would be scaled too.
  s.open(translate(420, 820) + " " + scale(1.05));
  pupSitting(s, {PupEyes::Happy, PupMouth::Open, -6, 0.6}, true);
  s.close();
  // The rectangles are in picture coordinates, and the one for the logo has exactly the logo
  // picture's size, 720 by 300.
  c.add("title_bg", s, {{"logo", 0, 90, 720, 300}, {"StartButton", 250, 640, 220, 220}, {"more", 40, 1140, 112, 112}});
}

void titlePanels(Catalogue& c) {
  addQuestionPanel(c, "panel_Exit", pal::buttonRed);
  Frame f = panelFrame(600, 600, pal::buttonGreen);
  for (int i = 0; i < 3; ++i) {
    // Rows are 140 high and 165 apart, leaving gaps of 25; the last one ends 530 below f.y.
    const double y = f.y + 60 + i * 165;
    f.svg.rect(f.x + 40, y, f.w - 80, 140, 30, filled(pal::white.str(), Colour::hex("#D9BC85"), 3));
    f.svg.rect(f.x + 58, y + 18, 104, 104, 22, filled(pal::well.str(), Colour::hex("#D9BC85"), 3));
    // The icon's place repeats the well's rectangle, so the two must change together. The row
    // number keeps the names distinct, from game_0_icon to game_2_icon.
    f.place("game_" + std::to_string(i) + "_icon", f.x + 58, y + 18, 104, 104);
    f.place("game_" + std::to_string(i) + "_name", f.x + 180, y + 30, f.w - 250, 80);
  }
  f.closePlace();
  f.addTo(c, "panel_more");
}

}  // namespace

void addTitle(Catalogue& c) {
  logo(c);
  youWin(c);
  titleBackdrop(c);
  titlePanels(c);
}

}  // namespace uiartgen
