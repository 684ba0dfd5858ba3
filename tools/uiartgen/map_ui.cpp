/*
 * Draws the pictures and panels of the map screen and hands them to one Catalogue. addMapUi is the
 * sole function visible outside; it calls five helpers that share nothing but the catalogue and a
 * few read-only tables. Small pictures are drawn on an Svg and added under a name, some with a
 * list of named rectangles. Panels start from panelFrame, draw through f.svg, record their places
 * on the frame and end with addTo. Later shapes cover earlier ones, so the order of drawing calls
 * matters throughout.
 */
#include <cmath>
#include <string>

#include "tools/uiartgen/embed.h"
#include "tools/uiartgen/figures.h"
#include "tools/uiartgen/frame.h"
#include "tools/uiartgen/glyphs.h"
#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"
#include "tools/uiartgen/parts.h"

namespace uiartgen {

using namespace look;

namespace {

// Level stones: the field name of each goal type's pair of pictures ([0] open, [1] locked).
struct StoneKind {
  // Stem of the picture name; stonesAndStars appends _0 or _1, so button_sprite_drop yields
  // button_sprite_drop_0 and button_sprite_drop_1.
  const char* field;
  // Passed to goalArt to choose the symbol on the stone.
  int goalType;
  const char* colour;
};
const StoneKind kStones[5] = {{"button_sprite_time", 1, "#6FB3E8"},
                              {"button_sprite_topball", 2, "#F2A65E"},
                              {"button_sprite_saveanimation", 3, "#7CC96B"},
                              {"button_sprite_rotation", 4, "#B88DD8"},
                              {"button_sprite_drop", 5, "#56C2BC"}};

// Canvas size, then the pebble's centre and nominal radius. X is the middle of the width, but Y is
// 90 on a height of 160, below the middle, to leave room above for the star places. The star
// places are plain numbers and do not follow if these change.
constexpr double kStoneW = 128, kStoneH = 160, kStoneX = 64, kStoneY = 90, kStoneR = 50;

// Paints from back to front: shadow, side, face, highlight, goal art, number plate. A locked stone
// has no drawing of its own; it is the same picture recoloured at the end, with a padlock on top.
Svg stone(const StoneKind& kind, bool locked) {
  Svg s(kStoneW, kStoneH);
  const Colour base = Colour::hex(kind.colour);
  softShadow(s, kStoneX, kStoneY + kStoneR + 4, kStoneR * 0.95, 10, 0.35);
  // A pebble: slightly wider than tall, its side showing below the top face.
  std::vector<Pt> outline;
  // Ten points 36 degrees apart, starting at 8 degrees, each pushed in or out by at most 4 percent
  // so the edge looks natural. For i = 0 the factor is exactly 1; for i = 1 it is 1 + 0.04 *
  // sin(2.3), about 1.03.
  for (int i = 0; i < 10; ++i) {
    const double a = rad(i * 36 + 8);
    const double wob = 1 + 0.04 * std::sin(i * 2.3);
    outline.push_back({kStoneX + std::cos(a) * kStoneR * 1.04 * wob, kStoneY + std::sin(a) * kStoneR * 0.94 * wob});
  }
  std::vector<Pt> side = outline;
  // The side is the same outline moved 8 down, so both edges keep the same wobble. It has to be
  // painted before the face, which then hides all but its lower rim.
  for (Pt& p : side) p.second += 8;
  s.path(smoothClosed(side), filled(base.darker(0.35).str(), base.darker(0.55), 4));
  const std::string face = s.radialUser({{0, base.lighter(0.45)}, {0.6, base}, {1, base.darker(0.12)}}, kStoneX - 18,
                                        kStoneY - 22, kStoneR * 1.3);
  s.path(smoothClosed(outline), filled(face, base.darker(0.55), 4));
  s.open(rotate(-25, kStoneX - 20, kStoneY - 30));
  s.ellipse(kStoneX - 20, kStoneY - 30, 16, 7, fill(pal::white, 0.5));
  s.close();
  goalArt(s, kind.goalType, kStoneX, kStoneY - 14, 58);
  // This plate covers the same rectangle as the "number" place in kStonePlaces: x 36, y 104, 56 by
  // 26. Move both together or the number leaves its plate.
  s.rect(kStoneX - 28, kStoneY + 14, 56, 26, 13, fill(Colour::hex("#2A1A10"), 0.3));
  if (locked) {
    // Runs after the last part of the stone and before the padlock, so that the padlock keeps its
    // own colours.
    s.mapColours([](const Colour& c) { return c.grey().mix(Colour::hex("#B4B8C4"), 0.35); });
    padlock(s, kStoneX + 34, kStoneY + 26, 34);
  }
  return s;
}

// One list serves the open and the locked picture, so swapping them shifts nothing. The star
// places are centred on x 32, 64 and 96, symmetric about the stone, with the middle one 8 higher.
const std::vector<Place> kStonePlaces = {{"Button", kStoneX - 56, kStoneY - 52, 112, 112},
                                         {"number", kStoneX - 28, kStoneY + 14, 56, 26},
                                         {"star1", 12, 8, 40, 40},
                                         {"star2", 44, 0, 40, 40},
                                         {"star3", 76, 8, 40, 40}};

void stonesAndStars(Catalogue& c) {
  for (const StoneKind& k : kStones) {
    c.add(std::string(k.field) + "_0", stone(k, false), kStonePlaces);
    c.add(std::string(k.field) + "_1", stone(k, true), kStonePlaces);
  }
  Svg st(44, 44);
  star(st, 22, 22, 19);
  c.add("level_star", st);
}

void figures(Catalogue& c) {
  Svg dog(240, 240);
  pupSitting(dog, {PupEyes::Open, PupMouth::Tongue, 0, 0.35});
  c.add("dogBoard", dog);
  Svg heartPic(100, 100);
  softShadow(heartPic, 50, 90, 32, 6);
  heart(heartPic, 50, 50, 84);
  c.add("HeartImage", heartPic);
  Svg iconHeart(72, 72);
  heart(iconHeart, 36, 37, 62);
  c.add("icon_heart", iconHeart);
  Svg iconCoin(72, 72);
  coin(iconCoin, 36, 34, 29);
  c.add("icon_coin", iconCoin);

  // The owl: a flap loop, a blink and a look around.
  const double flap[8] = {0, 30, 60, 85, 60, 30, 0, -15};
  // The step 0.785 is about an eighth of a full turn in radians, so the sine completes one cycle
  // in eight frames and frame 7 leads back into frame 0. The literal 0 in the name gives two
  // digits, which holds only while there are at most ten frames.
  for (int i = 0; i < 8; ++i) {
    Svg s(160, 140);
    // Smaller and fainter than the shadow of the idle frames, and the owl is drawn 4 higher, so it
    // seems to be off the ground.
    softShadow(s, 80, 132, 30, 5, 0.2);
    owl(s, 80, 72, 100, {flap[i], 6 * std::sin(i * 0.785), 0, 0, 0});
    c.add("owl_fly/0" + std::to_string(i), s);
  }
  // Four frames at rest, then half, full, half and back to 0, so the blink takes up only part of
  // the loop and the ends join.
  const double lids[8] = {0, 0, 0, 0, 0.5, 1, 0.5, 0};
  for (int i = 0; i < 8; ++i) {
    Svg s(160, 140);
    softShadow(s, 80, 132, 34, 6, 0.25);
    owl(s, 80, 76, 100, {0, 0, 0, 0, lids[i]});
    c.add("owl_idle1/0" + std::to_string(i), s);
  }
  const double look[8] = {0, -0.5, -1, -1, 0, 1, 1, 0.5};
  for (int i = 0; i < 8; ++i) {
    Svg s(160, 140);
    softShadow(s, 80, 132, 34, 6, 0.25);
    // One table drives two values so that they move together: frame 2 gives -12 and -1, frame 5
    // gives 12 and 1.
    owl(s, 80, 76, 100, {0, 0, look[i] * 12, look[i], 0});
    c.add("owl_idle2/0" + std::to_string(i), s);
  }
  // Three bees buzzing about together.
  for (int i = 0; i < 6; ++i) {
    Svg s(220, 160);
    // Spreads six frames over one full turn. The offsets 2.1 and 4.2 below are about a third and
    // two thirds of a turn, which keeps the bees from bobbing in step.
    const double t = i / 6.0 * 6.2831853;
    // Alternates by frame, and the second bee takes 1 - wing, so it gets 0 when the others get 1.
    // The frame count must stay even, or the last and first frames would show the same wing
    // position in a row.
    const double wing = (i % 2 == 0) ? 1 : 0.1;
    bee(s, 62, 96 + 7 * std::sin(t), 66, wing, -8);
    bee(s, 146, 58 + 7 * std::sin(t + 2.1), 60, 1 - wing, 6);
    bee(s, 160, 124 + 6 * std::sin(t + 4.2), 50, wing, -4);
    c.add("bees_fly/0" + std::to_string(i), s);
  }
}

void topBar(Catalogue& c) {
  Svg s(720, 130);
  const std::string g = s.linear({{0, Colour::hex("#4A3366")}, {1, Colour::hex("#2E1F44")}});
  PathData d;
  // The top corners stay square against the canvas edge; only the bottom ones are rounded, by 28.
  d.M(0, 0).L(720, 0).L(720, 84).Q(720, 112, 692, 112).L(28, 112).Q(0, 112, 0, 84).Z();
  s.path(d, fill(g, 0.92));
  s.path("M 12 108 L 708 108", line(Colour::hex("#8C74A8"), 4, 0.8));
  hudPlate(s, 20, 28, 300, 60);
  heart(s, 58, 58, 66);
  hudPlate(s, 348, 28, 240, 60);
  coin(s, 380, 56, 26);
  // The heart count is centred on 58, 58, the heart's own centre, so the number sits on it. The
  // two other texts lie inside their plates, to the right of the art.
  c.add("map_top_bar", s,
        {{"heartCountText", 34, 38, 48, 40},
         {"heartFillTimeText", 100, 34, 206, 48},
         {"coinCountText", 414, 34, 164, 48},
         {"ButtonSet", 604, 6, 100, 100}});
}

void mapPanels(Catalogue& c) {
  {
    Frame f = panelFrame(560, 644, pal::buttonPurple);
    f.roundBed("ButtonBGMset", f.cx() - 100, f.y + 150, 64);
    f.roundBed("Buttonaudioset", f.cx() + 100, f.y + 150, 64);
    f.place("music_label", f.cx() - 170, f.y + 230, 140, 44);
    f.place("sound_label", f.cx() + 30, f.y + 230, 140, 44);
    // Rows below the switches: a word on the left, a long button on the right, a rule above each.
    const char* rows[3] = {"colours", "motion", "keys"};
    for (int i = 0; i < 3; ++i) {
      // Rows start at 294, 404 and 514 below f.y. A button is 84 tall, which leaves 26 between
      // rows for the rule, and the label, 60 tall and 12 down, shares the button's middle line.
      const double top = f.y + 294 + 110 * i;
      PathData rule;
      rule.M(f.x + 40, top - 10).L(f.x + f.w - 40, top - 10);
      f.svg.path(rule, line(Colour::hex("#E6CB95"), 3));
      f.place(std::string(rows[i]) + "_label", f.x + 16, top + 12, 256, 60);  // room for "Reduce motion"
      f.place(rows[i], f.x + 276, top, 260, 84);
    }
    f.closePlace();
    f.addTo(c, "menu_planset");
  }
  {
    // The key panel: one row per action (its word, then its key on a long button), a well for
    // what happened, and the button that brings the default keys back.
    Frame f = panelFrame(560, 888, pal::buttonPurple);
    const char* rows[6] = {"aim_left", "aim_right", "fire", "swap", "pause", "back"};
    for (int i = 0; i < 6; ++i) {
      // The six rows start at 94 and end at 574 + 84 = 658, just above the status well at 678.
      // Another row would need the well, the defaults button and the panel height moved by 96.
      const double top = f.y + 94 + 96 * i;
      if (i > 0) {
        PathData rule;
        rule.M(f.x + 40, top - 6).L(f.x + f.w - 40, top - 6);
        f.svg.path(rule, line(Colour::hex("#E6CB95"), 3));
      }
      f.place(std::string(rows[i]) + "_label", f.x + 24, top + 12, 240, 60);
      f.place(rows[i], f.x + 276, top, 260, 84);
    }
    f.labelWell("status", f.x + 24, f.y + 678, f.w - 48, 70);
    f.place("defaults", f.cx() - 130, f.y + 768, 260, 84);
    f.closePlace();
    f.addTo(c, "menu_plankeys");
  }
  addQuestionPanel(c, "planexit", Colour::hex("#E04B3C"));
  {
    Frame f = panelFrame(560, 500, pal::buttonOrange);
    // Lays the stars in a shallow arch: from left to right they are raised by 0, 4, 12, 4 and 0
    // and turned by -12, -6, 0, 6 and 12.
    for (int i = 0; i < 5; ++i)
      star(f.svg, f.cx() + (i - 2) * 86, f.y + 120 - (i == 2 ? 12 : (i % 2 ? 4 : 0)), 36, (i - 2) * 6);
    f.labelWell("text", f.x + 40, f.y + 200, f.w - 80, 110);
    f.placeCentred("rate", f.cx(), f.y + 410, 276, 110);
    f.closePlace();
    f.addTo(c, "RatePanel");
  }
  {
    Frame f = panelFrame(560, 620, Colour::hex("#E04B3C"));
    heart(f.svg, f.cx(), f.y + 130, 150);
    glyphBadge(f.svg, f.cx() + 66, f.y + 180, 30, pal::buttonGreen, Glyph::Plus);
    f.placeCentred("lift_number", f.cx(), f.y + 122, 80, 60);
    f.labelWell("text", f.x + 40, f.y + 236, f.w - 80, 80);
    // Stopwatch and well share a middle line, 344 + 56 / 2 = 372; the coin and price below do the
    // same at 450.
    stopwatch(f.svg, f.cx() - 118, f.y + 372, 24, 200);
    f.labelWell("life_time", f.cx() - 80, f.y + 344, 190, 56);
    coin(f.svg, f.cx() - 84, f.y + 450, 26);
    f.labelWell("price", f.cx() - 50, f.y + 422, 150, 56);
    f.placeCentred("buy", f.cx(), f.y + 548, 276, 110);
    f.closePlace();
    f.addTo(c, "noEnoughHeart");
  }
  {
    Frame f = panelFrame(620, 980, pal::buttonGreen);
    well(f.svg, f.x + 28, f.y + 86, f.w - 56, f.h - 120, 30);
    // Inset by 10 on all four sides of the well, so the list does not touch its rim.
    f.place("list", f.x + 38, f.y + 96, f.w - 76, f.h - 140);
    f.closePlace();
    f.addTo(c, "TaskPanel");
  }
  {
    Frame f = panelFrame(560, 560, pal::buttonBlue);
    // Parallel arrays, one entry per star from left to right. The place names match the star
    // pictures that winPanel adds in panels_play.cpp.
    const double xs[3] = {-140, 0, 140}, ys[3] = {140, 118, 140}, rs[3] = {52, 64, 52}, turns[3] = {-14, 0, 14};
    const char* names[3] = {"winStarLeft", "winStarMiddle", "winStarRight"};
    for (int i = 0; i < 3; ++i) {
      starSocket(f.svg, f.cx() + xs[i], f.y + ys[i], rs[i], turns[i]);
      f.placeCentred(names[i], f.cx() + xs[i], f.y + ys[i], rs[i] * 2.3, rs[i] * 2.3);
    }
    f.roundBed("icon", f.cx(), f.y + 296, 74);
    f.placeCentred("PlayButton", f.cx(), f.y + 462, 316, 118);
    f.closePlace();
    f.addTo(c, "planplay");
  }
}

// Task rows: the row card, its progress bar and the icon of each of the nine tasks.
void tasks(Catalogue& c) {
  Svg row(560, 130);
  row.rect(6, 12, 548, 112, 28, fill(Colour::hex("#2A1A10"), 0.12));
  row.rect(4, 4, 548, 112, 28,
           filled(row.linear({{0, pal::white}, {1, Colour::hex("#FBEFD6")}}), Colour::hex("#D9BC85"), 3));
  row.circle(62, 60, 44, filled(pal::well.str(), Colour::hex("#D9BC85"), 3));
  coin(row, 338, 88, 14);  // clear of the progress bar's end
  c.add("task_item", row,
        {{"icon", 22, 20, 80, 80},
         {"description", 116, 14, 230, 44},
         {"progress", 116, 60, 210, 40},
         {"rightLabel2", 352, 70, 60, 36},
         {"getReward", 400, 22, 150, 76},
         {"LabelEdit", 116, 14, 40, 40}});
  Svg bar(210, 40);
  bar.rect(4, 4, 202, 32, 16, filled("#8C6A4A", Colour::hex("#5E3A1E"), 3));
  c.add("task_progress", bar, {{"leftLabel", 12, 6, 90, 28}, {"rightLabel", 108, 6, 90, 28}});
  // Same 210 by 40 canvas as task_progress, so both can be laid at one origin. The fill spans x 5
  // to 205 and y 7 to 33, inside the track's 4 to 206 and 4 to 36.
  Svg fg(210, 40);
  const std::string gf =
      fg.linear({{0, Colour::hex("#FFE066")}, {0.5, Colour::hex("#FFC533")}, {1, Colour::hex("#F0A020")}});
  fg.rect(5, 7, 200, 26, 13, fill(gf));
  fg.rect(14, 10, 182, 6, 3, fill(pal::white, 0.5));
  c.add("foreGround", fg);

  for (int n = 1; n <= 9; ++n) {
    Svg s(84, 84);
    const double cx = 42, cy = 42;
    switch (n) {
      case 1: pupHead(s, cx, cy + 2, 24, {PupEyes::Happy, PupMouth::Open, 0, 0.5}); break;
      // The braces are required: without them, later case labels would jump past the
      // initialisation of flag, which does not compile. Case 9 has them for glow.
      case 2: {  // a flag on the path: levels passed
        s.path("M 26 74 L 26 12", line(Colour::hex("#5E3A1E"), 6));
        PathData flag;
        flag.M(28, 14).Q(44, 8, 62, 16).Q(52, 24, 62, 34).Q(44, 28, 28, 34).Z();
        s.path(flag, filled("#E04B3C", Colour::hex("#7A1A14"), 3));
        s.ellipse(30, 74, 18, 5, fill(Colour::hex("#2A1A10"), 0.25));
        break;
      }
      case 3: star(s, cx, cy, 34); break;
      // The middle star comes last so that it overlaps the two beside it.
      case 4:
        star(s, cx - 22, cy + 8, 18, -12);
        star(s, cx + 22, cy + 8, 18, 12);
        star(s, cx, cy - 6, 22);
        break;
      case 5: drawPlayArt(s, "_bubble_12", cx, cy, 66); break;
      case 6: drawPlayArt(s, "_bubble_11", cx, cy, 66); break;
      case 7: glyphBadge(s, cx, cy, 32, pal::buttonBlue, Glyph::Swap); break;
      case 8:
        s.path("M 14 66 L 30 50 M 8 52 L 22 44 M 26 76 L 38 60", line(Colour::hex("#9AA0A8"), 5, 0.8));
        miniBubble(s, 50, 36, 24, 4);
        break;
      case 9: {
        const Colour glow = Colour::hex("#FFD23A");
        // The glow fades to nothing at its edge, so no hard circle shows behind the bubble.
        s.circle(cx, cy, 40, fill(s.radial({{0, glow, 0.8}, {0.6, glow, 0.3}, {1, glow, 0}})));
        miniBubble(s, cx, cy, 24, 1);
        sparkle(s, 70, 16, 9, pal::white);
        sparkle(s, 14, 66, 7, pal::white);
        break;
      }
    }
    c.add("task_icon_" + std::to_string(n), s);
  }
}

}  // namespace

void addMapUi(Catalogue& c) {
  stonesAndStars(c);
  figures(c);
  topBar(c);
  mapPanels(c);
  tasks(c);
}

}  // namespace uiartgen
