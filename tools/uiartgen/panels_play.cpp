/*
 * Draws the panels that surround a level, such as goal, pause, win, lose and offers, with the
 * loose pictures and full-screen backdrops that go with them. addPlayPanels is the entry point and
 * passes one Catalogue to each builder in turn. A builder makes a Frame, draws art through f.svg,
 * records named places and ends with addTo; the offer and booster panels call closePlace just
 * before that. Some places are filled by pictures made elsewhere in the same code, so their sizes
 * have to agree.
 */
#include <cmath>
#include <string>

#include "tools/uiartgen/embed.h"
#include "tools/uiartgen/frame.h"
#include "tools/uiartgen/glyphs.h"
#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"
#include "tools/uiartgen/parts.h"

namespace uiartgen {

using namespace look;

namespace {

const Colour kRibbonGoal = Colour::hex("#2F8FDB");
const Colour kRibbonPause = Colour::hex("#F08A24");
const Colour kRibbonQuit = Colour::hex("#E04B3C");
const Colour kRibbonWin = Colour::hex("#F2A516");
const Colour kRibbonLose = Colour::hex("#6C7A96");
const Colour kRibbonShots = Colour::hex("#3FB24F");
const Colour kRibbonColour = Colour::hex("#A45CC4");

void brokenHeart(Svg& s, double cx, double cy, double size) {
  heart(s, cx, cy, size);
  const double k = size / 100;
  PathData crack;
  crack.M(cx + 2 * k, cy - 28 * k)
      .L(cx - 8 * k, cy - 10 * k)
      .L(cx + 8 * k, cy + 4 * k)
      .L(cx - 6 * k, cy + 20 * k)
      .L(cx + 2 * k, cy + 40 * k);
  s.path(crack, line(Colour::hex("#7A1A2A"), 9 * k));
  s.path(crack, line(pal::white, 3.5 * k, 0.9));
}

void fiveBubbles(Svg& s, double cx, double cy) {
  const int colours[5] = {1, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) {
    // Angles run from -150 to -30 degrees in steps of 30, around a point 70 below cy. The middle
    // bubble therefore lands at cy - 14 and the outer two at cy + 28, an arch with the plus badge
    // beneath it.
    const double a = rad(-90 + (i - 2) * 30);
    miniBubble(s, cx + std::cos(a) * 84, cy + 70 + std::sin(a) * 84, 32, colours[i]);
  }
  glyphBadge(s, cx, cy + 58, 30, pal::buttonGreen, Glyph::Plus);
}

// The coin and the 56 tall well share the middle line cy, so callers pass the centre of the row,
// not its top.
void pricePlace(Frame& f, double cy) {
  coin(f.svg, f.cx() - 84, cy, 26);
  f.labelWell("price", f.cx() - 50, cy - 28, 150, 56);
}

void goalPanel(Catalogue& c) {
  Frame f = panelFrame(560, 460, kRibbonGoal);
  f.roundBed("icon", f.cx(), f.y + 150, 80);
  f.labelWell("goal_text", f.x + 40, f.y + 260, f.w - 80, 110);
  f.place("goal_number", f.cx() - 70, f.y + 384, 140, 50);
  f.addTo(c, "GameTargetPanel");
}

void pausePanel(Catalogue& c) {
  Frame f = panelFrame(560, 720, kRibbonPause);
  // Holds f by reference, so it draws straight into this panel and must not outlive it. The ends
  // stay 44 inside the frame on both sides.
  auto rule = [&f](double y, double width) {
    f.svg.path("M " + num(f.x + 44) + " " + num(y) + " L " + num(f.x + f.w - 44) + " " + num(y),
               line(Colour::hex("#E6CB95"), width));
  };
  f.roundBed("ButtonBackMusic", f.cx() - 90, f.y + 140, 64);
  f.roundBed("ButtonSound", f.cx() + 90, f.y + 140, 64);
  // The map's settings that matter during a level: a word on the left, a long button on the right.
  const char* rows[2] = {"colours", "motion"};
  for (int i = 0; i < 2; ++i) {
    // Rows start at 244 and 348, each with its rule 12 above. The second button ends at 348 + 84 =
    // 432, before the heavier rule at 462 that separates the round buttons.
    const double top = f.y + 244 + 104 * i;
    rule(top - 12, 3);
    f.place(std::string(rows[i]) + "_label", f.x + 16, top + 12, 256, 60);
    f.place(rows[i], f.x + 280, top, 260, 84);
  }
  rule(f.y + 462, 4);
  f.roundBed("home", f.cx() - 165, f.y + 566, 64);
  f.roundBed("retry", f.cx(), f.y + 566, 64);
  f.roundBed("continue", f.cx() + 165, f.y + 566, 64);
  f.place("controls", f.x + 16, f.y + 640, f.w - 32, 70);
  f.addTo(c, "planset");
}

void winPanel(Catalogue& c) {
  Frame f = panelFrame(600, 710, kRibbonWin);
  // dx is measured from the panel's centre line and dy from f.y. The same table later sizes the
  // loose star pictures, so sockets and stars cannot drift apart.
  struct Slot {
    const char* name;
    double dx, dy, r, turn;
  };
  const Slot slots[3] = {
      {"winStarLeft", -150, 150, 58, -14}, {"winStarMiddle", 0, 126, 72, 0}, {"winStarRight", 150, 150, 58, 14}};
  for (const Slot& sl : slots) {
    starSocket(f.svg, f.cx() + sl.dx, f.y + sl.dy, sl.r, sl.turn);
    f.placeCentred(sl.name, f.cx() + sl.dx, f.y + sl.dy, sl.r * 2.3, sl.r * 2.3);
  }
  f.labelWell("WinScoreText", f.x + 90, f.y + 250, f.w - 180, 76);
  coin(f.svg, f.cx() - 110, f.y + 386, 30);
  f.labelWell("winReward", f.cx() - 70, f.y + 356, 200, 60);
  // A wide place, 470 to 630 below f.y, whose middle line at 550 is also that of the three round
  // buttons.
  f.place("BottomButton", f.x + 30, f.y + 470, f.w - 60, 160);
  f.roundBed("replay", f.cx() - 170, f.y + 550, 64);
  f.roundBed("share", f.cx(), f.y + 550, 64);
  f.roundBed("next", f.cx() + 170, f.y + 550, 64);
  f.addTo(c, "planwin");
  const Slot* sl = slots;
  // Adds each star as a picture under the name of its place, with the turn of its socket. The
  // canvas is 8 larger than the place: radius 58 gives a place of 133.4 and a picture of 141.4.
  for (int i = 0; i < 3; ++i, ++sl) {
    const double side = sl->r * 2.3 + 8;
    Svg s(side, side);
    star(s, side / 2, side / 2, sl->r * 1.02, sl->turn);
    c.add(sl->name, s);
  }
}

void losePanel(Catalogue& c) {
  Frame f = panelFrame(600, 650, kRibbonLose);
  f.roundBed("heading", f.cx(), f.y + 160, 92);
  f.labelWell("heading_text", f.x + 60, f.y + 280, f.w - 120, 70);
  f.labelWell("ScoreText", f.x + 110, f.y + 370, f.w - 220, 60);
  f.roundBed("retry", f.cx() - 110, f.y + 530, 64);
  f.roundBed("home", f.cx() + 110, f.y + 530, 64);
  f.addTo(c, "planlose");

  Svg noBubble(200, 200);
  Style dash = line(Colour::hex("#8A95AA"), 6);
  // Builds a dashed ring from twelve separate arcs. Each covers 18 of its 30 degrees and leaves a
  // gap of 12, so the first runs from 0 to 18 and the next starts at 30.
  for (int i = 0; i < 12; ++i) {
    const double a0 = rad(i * 30), a1 = rad(i * 30 + 18);
    PathData d;
    d.M(100 + std::cos(a0) * 62, 96 + std::sin(a0) * 62)
        .A(62, 62, 0, false, true, 100 + std::cos(a1) * 62, 96 + std::sin(a1) * 62);
    noBubble.path(d, dash);
  }
  noBubble.circle(100, 96, 46, fill(Colour::hex("#C9D2E0"), 0.5));
  noBubble.circle(100, 96, 46, line(Colour::hex("#A9B4C6"), 3));
  glyphBadge(noBubble, 150, 146, 30, pal::buttonRed, Glyph::Close);
  c.add("NoBubbleInfor", noBubble);

  Svg noTime(200, 200);
  stopwatch(noTime, 96, 110, 64, 0.5);
  glyphBadge(noTime, 152, 150, 30, pal::buttonRed, Glyph::Close);
  c.add("NoTimeInfor", noTime);
}

// One lose explanation per goal type: art, the words (a label) and the number left.
void loseTexts(Catalogue& c) {
  for (int type = 1; type <= 5; ++type) {
    Svg s(460, 120);
    well(s, 8, 10, 444, 100, 50);
    s.circle(60, 60, 46, filled("#FFFFFF", Colour::hex("#D9BC85"), 3));
    // Type 1 gets a small cluster drawn here; types 2 to 5 use goalArt.
    if (type == 1) {
      for (int row = 0; row < 3; ++row) {
        // Rows hold 3, 2 and 3 bubbles, and the odd row moves right by 13, half the spacing, so it
        // nests between its neighbours. The colours come out as 1 2 3, then 4 5, then 1 2 3 again,
        // as the remainder wraps at 6.
        for (int col = 0; col < 3 - (row % 2); ++col) {
          miniBubble(s, 34 + col * 26 + (row % 2) * 13, 36 + row * 23, 13, 1 + (row * 3 + col) % 6);
        }
      }
    } else {
      goalArt(s, type, 60, 60, 78);
    }
    s.rect(330, 26, 112, 68, 34, filled("#FFFFFF", Colour::hex("#D9BC85"), 3));
    // The canvas is 460 by 120, the size of the "loseText" place in offerPanel; change the two
    // together.
    c.add("loseText" + std::to_string(type), s, {{"text", 116, 24, 204, 72}, {"TextEdit", 330, 26, 110, 68}});
  }
}

// The time flag changes only the art at the top: a stopwatch with a plus badge, or five bubbles.
// Everything below is common to both offers.
void offerPanel(Catalogue& c, const std::string& name, const Colour& ribbon, bool time) {
  Frame f = panelFrame(600, 730, ribbon);
  if (time) {
    stopwatch(f.svg, f.cx(), f.y + 190, 76, 120);
    glyphBadge(f.svg, f.cx() + 76, f.y + 244, 30, pal::buttonGreen, Glyph::Plus);
  } else {
    fiveBubbles(f.svg, f.cx(), f.y + 150);
  }
  f.place("loseText", f.cx() - 230, f.y + 300, 460, 120);
  pricePlace(f, f.y + 466);
  f.placeCentred("buy", f.cx(), f.y + 566, 276, 110);
  f.placeCentred("no_thanks", f.cx(), f.y + 668, 276, 110);
  f.closePlace();
  f.addTo(c, name);
}

void boosterPanel(Catalogue& c, const std::string& name, const std::string& marker, bool colourBall) {
  const Colour ribbon = colourBall ? kRibbonColour : pal::buttonBlue;
  Frame f = panelFrame(560, 580, ribbon);
  const Colour glow = colourBall ? Colour::hex("#F7C6FF") : Colour::hex("#C6E8FF");
  // Glow first, then the stand, then the ball, so that the ball rests in front of both. The glow
  // reaches zero at its rim and shows no edge.
  f.svg.circle(f.cx(), f.y + 150, 100, fill(f.svg.radial({{0, glow, 0.9}, {0.6, glow, 0.35}, {1, glow, 0}})));
  f.svg.ellipse(f.cx(), f.y + 232, 92, 22, filled("#D9BC85", Colour::hex("#B8955A"), 3));
  drawPlayArt(f.svg, colourBall ? "_bubble_12" : "_bubble_11", f.cx(), f.y + 150, 148);
  f.labelWell("text", f.x + 40, f.y + 272, f.w - 80, 60);
  pricePlace(f, f.y + 374);
  // Centred on the same line as the price row and 300 by 84, exactly the canvas of the marker
  // picture below. The marker string names both the place and the picture, so each booster needs a
  // marker name of its own.
  f.placeCentred(marker, f.cx(), f.y + 374, 300, 84);
  f.placeCentred("buy", f.cx(), f.y + 480, 276, 110);
  f.closePlace();
  f.addTo(c, name);

  // The marker shown over the price when the coins do not suffice.
  Svg m(300, 84);
  m.rect(6, 10, 288, 64, 32, filled(Colour::hex("#FCE3DE").str(), pal::buttonRed, 4));
  coin(m, 44, 42, 22);
  glyphBadge(m, 60, 56, 13, pal::buttonRed, Glyph::Close);
  // The text starts at 84, to the right of the coin and its badge.
  c.add(marker, m, {{"text", 84, 18, 198, 48}});
}

void noLifePanel(Catalogue& c) {
  Frame f = panelFrame(560, 570, kRibbonQuit);
  brokenHeart(f.svg, f.cx(), f.y + 140, 150);
  f.labelWell("text", f.x + 40, f.y + 246, f.w - 80, 80);
  stopwatch(f.svg, f.cx() - 118, f.y + 378, 24, 200);
  f.labelWell("clock", f.cx() - 80, f.y + 350, 190, 56);
  f.roundBed("ok", f.cx(), f.y + 480, 60);
  f.addTo(c, "plan_nolife");
}

void backdrops(Catalogue& c) {
  Svg dim(720, 1280);
  dim.rect(0, 0, 720, 1280, 0, fill(Colour::hex("#140C22"), 0.62));
  c.add("planbg", dim);
  Svg win(720, 1280);
  win.rect(0, 0, 720, 1280, 0, fill(Colour::hex("#140C22"), 0.62));
  const Colour gold = Colour::hex("#FFD25A");
  // Eighteen wedges, one per 20 degrees, each 9 wide with a gap of 11. A length of 900 carries
  // them off the canvas: the farthest corner is about 805 from the centre at 360, 560.
  for (int i = 0; i < 18; ++i) {
    const double a0 = rad(i * 20), a1 = rad(i * 20 + 9);
    PathData ray;
    ray.M(360, 560)
        .L(360 + std::cos(a0) * 900, 560 + std::sin(a0) * 900)
        .L(360 + std::cos(a1) * 900, 560 + std::sin(a1) * 900)
        .Z();
    win.path(ray, fill(gold, 0.09));
  }
  // Painted over the rays, with the gradient's centre and radius equal to the circle's, so the
  // gold reaches zero right at the edge.
  win.circle(360, 560, 420, fill(win.radialUser({{0, gold, 0.35}, {1, gold, 0}}, 360, 560, 420)));
  c.add("planbg1", win);
}

}  // namespace

// Builders share only the catalogue and the constants above. The last flag picks the variant:
// false then true gives the shots and the time offer, true then false the colour ball and the
// other booster.
void addPlayPanels(Catalogue& c) {
  goalPanel(c);
  pausePanel(c);
  addQuestionPanel(c, "planquit", kRibbonQuit);
  winPanel(c);
  losePanel(c);
  loseTexts(c);
  offerPanel(c, "Panel_buy_bubble", kRibbonShots, false);
  offerPanel(c, "Panel_buy_time", kRibbonGoal, true);
  boosterPanel(c, "plan_clour", "notEnoughtclor", true);
  boosterPanel(c, "plan_clean", "notEnoughtclean", false);
  noLifePanel(c);
  backdrops(c);
}

}  // namespace uiartgen
