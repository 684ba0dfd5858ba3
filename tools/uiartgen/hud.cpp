/*
 * Builds the pictures for the display shown during play: goal icons, the time ring, the score bar,
 * stars, counters, the booster bar and the top strip. addHud() calls one function per group, and
 * each adds its own pictures to the catalogue, many with named rectangles that say where icons,
 * numbers or other pictures go. The groups do not depend on call order, but they share geometry:
 * ring segments fit their sockets, the score fill fits its trough, and the top strip reserves the
 * sizes of the counter and the bar.
 */
#include <cmath>
#include <string>

#include "tools/uiartgen/frame.h"
#include "tools/uiartgen/glyphs.h"
#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"
#include "tools/uiartgen/parts.h"

namespace uiartgen {

using namespace look;

namespace {

const Colour kPlum = Colour::hex("#3E2A56");
const Colour kPlumRim = Colour::hex("#24162F");

// The goal icon `traget<n>` shows goal type t; the panel maps them this way round.
constexpr int kTargetGoalType[6] = {0, 2, 1, 3, 4, 5};

// Takes a goal type, not the number in the icon's name; addHud() translates between them.
Svg goalBadge(int goalType) {
  Svg s(140, 140);
  softShadow(s, 70, 128, 52, 9);
  const std::string disc =
      s.radial({{0, pal::white}, {0.7, Colour::hex("#FFF1CF")}, {1, Colour::hex("#F6D999")}}, 40, 35, 70);
  s.circle(70, 66, 62, filled(disc, Colour::hex("#C99A4E"), 5));
  goalArt(s, goalType, 70, 66, 100);
  return s;
}

// A ring piece: out along r1 from a0 to a1, in to r0, then back with the opposite sweep. The large
// flag is fixed to false, so the span must stay below 180 degrees; the ring uses 39.
std::string sector(double cx, double cy, double r0, double r1, double a0, double a1) {
  PathData d;
  d.M(cx + r1 * std::cos(rad(a0)), cy + r1 * std::sin(rad(a0)))
      .A(r1, r1, 0, false, true, cx + r1 * std::cos(rad(a1)), cy + r1 * std::sin(rad(a1)))
      .L(cx + r0 * std::cos(rad(a1)), cy + r0 * std::sin(rad(a1)))
      .A(r0, r0, 0, false, false, cx + r0 * std::cos(rad(a0)), cy + r0 * std::sin(rad(a0)))
      .Z();
  return d.str();
}

// Shared by the sockets and the segments. The centre is half of the 200-wide sheets, so keep these
// in step.
constexpr double kRingC = 100, kRingIn = 66, kRingOut = 88;

void timeRing(Catalogue& c) {
  Svg back(200, 200);
  softShadow(back, 100, 188, 80, 10);
  back.circle(kRingC, kRingC, 96, filled(kPlum.str(), kPlumRim, 5));
  for (int i = 0; i < 8; ++i) {
    // Each socket gives up 3 degrees at both ends, leaving gaps of 6. The first runs clockwise
    // from -87 to -48, just past the top.
    back.path(sector(kRingC, kRingC, kRingIn, kRingOut, -90 + i * 45 + 3, -90 + (i + 1) * 45 - 3),
              fill(Colour::hex("#1E1230"), 0.7));
  }
  const std::string inner = back.radial({{0, Colour::hex("#6A4E86")}, {1, kPlum}}, 40, 35, 70);
  back.circle(kRingC, kRingC, 58, filled(inner, Colour::hex("#8C74A8"), 3));
  // The number's rectangle is centred on (100, 100), the middle of the ring.
  c.add("time_ring_back", back, {{"number", 60, 70, 80, 60}});
  // Segment i is shown while more than i eighths of the time are left: the last one is red.
  const char* colours[8] = {"#E5493A", "#F0713A", "#F5982F", "#F5C02F", "#D9D23C", "#A2CC40", "#62BD4C", "#3FAE6A"};
  for (int i = 0; i < 8; ++i) {
    // Each segment gets a full-size sheet, so laying it at the same position as the back puts it
    // over its socket.
    Svg s(200, 200);
    const Colour col = Colour::hex(colours[i]);
    const double a0 = -90 + i * 45 + 3, a1 = -90 + (i + 1) * 45 - 3;
    const std::string g =
        s.radialUser({{0, col.darker(0.1)}, {0.75, col}, {1, col.lighter(0.3)}}, kRingC, kRingC, kRingOut);
    s.path(sector(kRingC, kRingC, kRingIn, kRingOut, a0, a1), filled(g, col.darker(0.45), 3));
    const double am = (a0 + a1) / 2 - 8;
    s.circle(kRingC + std::cos(rad(am)) * 81, kRingC + std::sin(rad(am)) * 81, 3, fill(pal::white, 0.7));
    // Names count from 1 while i counts from 0: time_ring_1 is the red one.
    c.add("time_ring_" + std::to_string(i + 1), s);
  }
}

// The score trough; the fill picture has the same size so a slider can reveal it.
constexpr double kBarW = 360, kBarH = 64, kTroughX = 22, kTroughY = 20, kTroughW = 316, kTroughH = 24;

void scoreBar(Catalogue& c) {
  Svg back(kBarW, kBarH);
  hudPlate(back, 4, 10, kBarW - 8, 44);
  back.rect(kTroughX, kTroughY, kTroughW, kTroughH, kTroughH / 2, filled("#1C1028", Colour::hex("#160C20"), 2));
  std::vector<Place> places{{"fill", kTroughX, kTroughY, kTroughW, kTroughH}};
  for (int i = 1; i <= 3; ++i) {
    // Stars stand at thirds of the trough, about 127 and 233. The last would sit on its end at 338
    // and is pulled in to 324.
    const double x = kTroughX + kTroughW * i / 3.0 - (i == 3 ? 14 : 0);
    starSocket(back, x, 32, 17, 0, true);
    // The 40-wide rectangle is centred on the socket at (x, 32).
    places.push_back({"star" + std::to_string(i), x - 20, 12, 40, 40});
  }
  c.add("hud_score_bar", back, places);
  Svg f(kBarW, kBarH);
  const std::string g =
      f.linear({{0, Colour::hex("#9BEA5A")}, {0.5, Colour::hex("#49C24A")}, {1, Colour::hex("#2F9A3E")}});
  // Inset by 2 on each side, so the trough's dark rim stays visible around the fill.
  f.rect(kTroughX + 2, kTroughY + 2, kTroughW - 4, kTroughH - 4, (kTroughH - 4) / 2, fill(g));
  f.rect(kTroughX + 10, kTroughY + 5, kTroughW - 20, 5, 2.5, fill(pal::white, 0.45));
  c.add("hud_score_fill", f, {{"fill", kTroughX, kTroughY, kTroughW, kTroughH}});
}

void stars(Catalogue& c) {
  Svg lit(56, 56);
  star(lit, 28, 28, 24);
  c.add("hud_star", lit);
  Svg place(56, 56);
  // Same sheet size, centre and radius as the lit star, so one can replace the other without a
  // jump.
  starSocket(place, 28, 28, 24, 0, true);
  c.add("hud_star_place", place);
  Svg fly(128, 128);
  const Colour glow = Colour::hex("#FFE066");
  fly.circle(64, 64, 60, fill(fly.radial({{0, glow, 0.75}, {0.5, glow, 0.3}, {1, glow, 0}})));
  star(fly, 64, 64, 40);
  sparkle(fly, 104, 26, 10, pal::white);
  sparkle(fly, 24, 98, 7, pal::white);
  c.add("star_fly", fly);
}

void counters(Catalogue& c) {
  Svg shots(200, 84);
  hudPlate(shots, 4, 10, 192, 64);
  miniBubble(shots, 42, 42, 26, 4);
  // The icon rectangle is centred on the drawn bubble at (42, 42). The goal counter keeps the same
  // centre but draws just an empty disc for its icon.
  c.add("hud_shots_counter", shots, {{"icon", 14, 14, 56, 56}, {"number", 76, 18, 108, 48}});
  Svg goal(240, 84);
  hudPlate(goal, 4, 10, 232, 64);
  goal.circle(42, 42, 30, filled("#2A1A3C", Colour::hex("#8C74A8"), 3));
  c.add("hud_goal_counter", goal, {{"icon", 12, 12, 60, 60}, {"number", 80, 18, 144, 48}});
  // The lives and coins shown during play.
  Svg lives(200, 84);
  hudPlate(lives, 4, 10, 192, 64);
  heart(lives, 40, 43, 50);
  c.add("hud_lives", lives, {{"icon", 14, 14, 56, 56}, {"number", 76, 18, 108, 48}});
}

void boosterBar(Catalogue& c) {
  Svg s(320, 150);
  softShadow(s, 160, 136, 140, 12);
  const std::string wood = s.linear({{0, Colour::hex("#C98B52")}, {1, Colour::hex("#9A6236")}});
  s.rect(8, 40, 304, 92, 40, filled(wood, Colour::hex("#5E3A1E"), 5));
  s.rect(30, 50, 260, 10, 5, fill(pal::white, 0.3));
  c.add("booster_bar", s,
        {{"button_colour", 24, 6, 128, 128},
         {"button_clean", 168, 6, 128, 128},
         {"count_colour", 116, 88, 44, 44},
         {"count_clean", 260, 88, 44, 44}});
  Svg badge(56, 56);
  badge.circle(28, 30, 24, fill(pal::buttonRed.darker(0.4)));
  badge.circle(28, 27, 24, filled(pal::buttonRed.str(), pal::white, 4));
  c.add("booster_count", badge, {{"number", 10, 12, 36, 30}});
}

void hudTop(Catalogue& c) {
  Svg s(720, 150);
  const std::string g = s.linear({{0, Colour::hex("#4A3366")}, {1, Colour::hex("#2E1F44")}});
  PathData d;
  d.M(0, 0).L(720, 0).L(720, 100).Q(720, 132, 688, 132).L(32, 132).Q(0, 132, 0, 100).Z();
  s.path(d, fill(g, 0.92));
  s.path("M 12 128 L 708 128", line(Colour::hex("#8C74A8"), 4, 0.8));
  c.add("hud_top", s,
        {{"goal_counter", 10, 28, 240, 84}, {"score_bar", 256, 38, 360, 64}, {"pause", 612, 18, 100, 100}});
}

}  // namespace

void addHud(Catalogue& c) {
  // The map swaps the first two: traget1 shows type 2 and traget2 type 1. Its entry 0 lets n index
  // it directly.
  for (int n = 1; n <= 5; ++n) c.add("traget" + std::to_string(n), goalBadge(kTargetGoalType[n]));
  timeRing(c);
  scoreBar(c);
  stars(c);
  counters(c);
  boosterBar(c);
  hudTop(c);
}

}  // namespace uiartgen
