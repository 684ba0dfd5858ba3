// The screens of the outside services: house adverts (banner strip, full-screen card, video
// card, feature pictures), the game-services account (sign-in card, achievements and
// leaderboards, their rows and badges) and the more-apps page.
#include <cmath>
#include <string>

#include "tools/uiartgen/figures.h"
#include "tools/uiartgen/glyphs.h"
#include "tools/uiartgen/items.h"
#include "tools/uiartgen/look.h"
#include "tools/uiartgen/parts.h"

namespace uiartgen {

using namespace look;

namespace {

// These tones are shared between pictures: the plum by the banner and the video card, for example.
// Edges and gradient ends are derived from them with lighter and darker, so a change here carries
// through.
const Colour kPlum = Colour::hex("#4A2D63");
const Colour kSky = Colour::hex("#BFE3F7");
const Colour kGold = Colour::hex("#F2A516");
const Colour kAccountGreen = Colour::hex("#3FB24F");
const Colour kMoreAppsPurple = Colour::hex("#A45CC4");

// A cream panel filling the picture below a header ribbon (the label sits on the ribbon,
// 28 to 98 from the top).
Svg ribbonPanel(double w, double h, const Colour& ribbonColour) {
  // The body leaves 6 at each side and 14 at the bottom: a 660 by 1080 picture gets a body 648 by
  // 1022, from y = 44 to 1066. The ribbon follows the body so that it lies on top, and the Svg is
  // returned for callers to draw on further.
  Svg s(w, h);
  panelBody(s, 6, 44, w - 12, h - 58, 40);
  ribbon(s, w / 2, 18, w * 0.58, 84, ribbonColour);
  return s;
}

// A small tag with a rounded box, where the engine writes "AD".
void adTag(Svg& s, double x, double y) {
  // (x, y) is the top left corner and the size is fixed, so the caller must leave 90 by 40 free.
  // The banner puts it at x = 620, ending at 710 of 720.
  s.rect(x, y, 90, 40, 12, filled(pal::buttonOrange.str(), pal::buttonOrange.darker(0.45), 3));
}

void banner(Catalogue& c) {
  Svg s(720, 112);
  const std::string band = s.linear({{0, kPlum.lighter(0.18)}, {1, kPlum.darker(0.1)}});
  s.rect(0, 6, 720, 106, 0, filled(band, kPlum.darker(0.45), 4));
  // Follows the band so that it covers the band's dark upper edge, which lies around y = 6.
  s.rect(0, 0, 720, 10, 0, fill(kGold));
  miniBubble(s, 44, 62, 26, 1);
  miniBubble(s, 90, 50, 20, 4);
  miniBubble(s, 78, 88, 16, 3);
  sparkle(s, 120, 30, 8, pal::white);
  adTag(s, 620, 42);
  c.add("ad_banner", s);
}

void card(Catalogue& c) {
  Svg s(620, 900);
  panelBody(s, 4, 4, 612, 880, 44);
  const std::string sky = s.radial({{0, pal::white}, {0.7, kSky}, {1, kSky.darker(0.12)}}, 50, 40, 70);
  // The square is centred, as (620 - 460) / 2 = 80, and is the same size as the feature pictures
  // made below.
  s.rect(80, 90, 460, 460, 36, filled(sky, kSky.darker(0.4), 4));
  adTag(s, 34, 30);
  c.add("ad_card", s);
}

void videoCard(Catalogue& c) {
  Svg s(620, 900);
  const std::string body = s.linear({{0, kPlum.lighter(0.1)}, {1, kPlum.darker(0.35)}});
  // The same shape as the body, 10 lower and drawn first, so only a strip along the bottom shows
  // as a shadow.
  s.rect(4, 14, 612, 880, 44, fill(Colour::hex("#1A0F24"), 0.3));
  s.rect(4, 4, 612, 880, 44, filled(body, kPlum.darker(0.6), 6));
  // Film edges down both sides.
  for (int i = 0; i < 14; ++i) {
    // The last hole starts at 60 + 13 * 58 = 814 and ends at 848, inside the body's end at 884.
    // The right column mirrors the left: 572 + 26 is 22 short of the picture's width.
    s.rect(22, 60 + i * 58, 26, 34, 6, fill(pal::white, 0.18));
    s.rect(572, 60 + i * 58, 26, 34, 6, fill(pal::white, 0.18));
  }
  roundButton(s, 310, 330, 120, pal::buttonRed);
  glyph(s, Glyph::Play, 316, 330, 130);
  miniBubble(s, 150, 560, 30, 2);
  miniBubble(s, 470, 560, 30, 5);
  sparkle(s, 200, 160, 12, pal::white);
  sparkle(s, 440, 140, 10, Colour::hex("#FFD23A"));
  c.add("ad_video", s);
}

void closeButton(Catalogue& c) {
  Svg s(96, 96);
  roundButton(s, 48, 44, 38, pal::buttonRed);
  glyph(s, Glyph::Close, 48, 44, 42);
  c.add("ad_close", s);
}

void featurePictures(Catalogue& c) {
  // These three pictures differ only in their name and the number given to goalArt. Each round
  // starts a new Svg, so nothing carries over from the previous picture.
  const std::pair<const char*, int> goals[] = {
      {"ad_feature_rescue", 3}, {"ad_feature_wheel", 4}, {"ad_feature_pots", 5}};
  for (const auto& [name, goal] : goals) {
    Svg s(460, 460);
    softShadow(s, 230, 410, 150, 26, 0.18);
    goalArt(s, goal, 230, 220, 360);
    sparkle(s, 60, 70, 14, pal::white);
    sparkle(s, 400, 90, 11, Colour::hex("#FFD23A"));
    c.add(name, s);
  }
  Svg s(460, 460);
  softShadow(s, 230, 410, 160, 26, 0.18);
  // The colour ball: a bubble of every colour around a bright core; beside it the clean ball.
  for (int i = 0; i < 6; ++i) {
    // Six steps of 60 degrees close the ring, the first bubble straight above the core at (160,
    // 122). The loop counts from 0 while the bubbles are numbered from 1, hence i + 1.
    const double a = rad(-90 + i * 60);
    miniBubble(s, 160 + std::cos(a) * 78, 200 + std::sin(a) * 78, 40, i + 1);
  }
  // Drawn after the ring so that the core covers the bubbles' inner parts, with the star on top of
  // it.
  s.circle(160, 200, 46, filled(s.radial({{0, pal::white}, {1, Colour::hex("#FFE27A")}}), kGold.darker(0.4), 4));
  star(s, 160, 200, 28);
  s.circle(348, 270, 70,
           filled(s.radial({{0, pal::white}, {0.7, kSky}, {1, kSky.darker(0.2)}}, 38, 30, 72), kSky.darker(0.5), 5));
  sparkle(s, 348, 270, 30, pal::white);
  sparkle(s, 410, 180, 12, pal::white);
  c.add("ad_feature_boosters", s);
}

void accountScreens(Catalogue& c) {
  c.add("gs_panel", ribbonPanel(660, 1080, kAccountGreen));
  c.add("more_apps_panel", ribbonPanel(660, 1080, kMoreAppsPurple));

  Svg signIn = ribbonPanel(600, 560, pal::buttonBlue);
  // Only the eyes and mouth are set; the other fields of the face keep their defaults.
  PupFace happy;
  happy.eyes = PupEyes::Happy;
  happy.mouth = PupMouth::Tongue;
  signIn.circle(300, 168, 58, filled(signIn.radial({{0, pal::white}, {1, kSky}}), kSky.darker(0.4), 4));
  pupHead(signIn, 300, 172, 40, happy);
  c.add("gs_sign_in", signIn);

  Svg button(300, 100);
  pillButton(button, 6, 6, 288, 80, kAccountGreen);
  c.add("gs_button", button);

  Svg row(600, 96);
  row.rect(2, 2, 596, 90, 22, filled(pal::cream.str(), pal::creamEdge, 3));
  // A line without a fill, so the cream shows through. It runs 8 inside the row's edge on all four
  // sides.
  row.rect(10, 10, 580, 74, 16, line(Colour::hex("#E6CB95"), 2));
  c.add("gs_row", row);

  Svg boardRow(600, 170);
  boardRow.rect(2, 2, 596, 162, 28, filled(pal::cream.str(), pal::creamEdge, 3));
  // The well starts at x = 134, which leaves the left part of the row as plain cream.
  well(boardRow, 134, 22, 450, 126, 20);
  c.add("gs_board_row", boardRow);

  Svg badge(80, 80);
  // The gradient is made on the Svg that uses it, because the paint string refers to a definition
  // inside that picture.
  badge.circle(40, 42, 34,
               filled(badge.radial({{0, Colour::hex("#FFE27A")}, {1, kGold}}, 38, 30, 72), kGold.darker(0.45), 4));
  star(badge, 40, 42, 22);
  c.add("gs_badge", badge);
  Svg locked(80, 80);
  // Same centre and radius as the earned badge, so one can replace the other without a shift.
  locked.circle(40, 42, 34,
                filled(locked.radial({{0, Colour::hex("#E4E6EA")}, {1, pal::buttonGrey}}, 38, 30, 72),
                       pal::buttonGrey.darker(0.45), 4));
  padlock(locked, 40, 44, 40);
  c.add("gs_badge_locked", locked);

  Svg crown(110, 110);
  softShadow(crown, 55, 96, 40, 8, 0.2);
  PathData d;
  d.M(14, 84).L(10, 34).L(34, 56).L(55, 20).L(76, 56).L(100, 34).L(96, 84).Z();
  crown.path(d, filled(crown.linear({{0, Colour::hex("#FFE27A")}, {1, kGold}}), kGold.darker(0.5), 4));
  // The balls sit on the crown's three tips, (10, 34), (55, 20) and (100, 34), so these numbers
  // must follow the path above. Comparing with 55 is exact because the value comes straight from
  // the list.
  for (double x : {10.0, 55.0, 100.0})
    crown.circle(x, x == 55 ? 20 : 34, 7, filled(pal::red.str(), pal::red.darker(0.5), 2));
  crown.rect(14, 76, 82, 12, 4, fill(kGold.darker(0.2)));
  c.add("gs_crown", crown);
}

// The game-services panel of the menus and the round buttons that open the account's screens.
void accountButtons(Catalogue& c) {
  Svg panel = ribbonPanel(560, 420, kAccountGreen);
  for (double x : {150.0, 410.0}) panel.circle(x, 216, 86, fill(pal::well));
  c.add("gs_center_panel", panel);

  Svg achievements(140, 140);
  roundButton(achievements, 70, 64, 58, kGold);
  star(achievements, 70, 64, 36);
  c.add("button_achievements", achievements);

  Svg boards(140, 140);
  roundButton(boards, 70, 64, 58, pal::buttonBlue);
  // Each pair is a bar's centre and its height. A rectangle is placed by its top, so 90 minus the
  // height stands all the bars on y = 90: the middle one runs from 46 to 90. With centres 26 apart
  // and a width of 22, the gaps are 4.
  const double bars[3][2] = {{44, 26}, {70, 44}, {96, 16}};
  for (const auto& bar : bars)
    boards.rect(bar[0] - 11, 90 - bar[1], 22, bar[1], 4, filled(pal::white.str(), pal::ink, 3));
  c.add("button_leaderboards", boards);

  Svg signIn(140, 140);
  roundButton(signIn, 70, 64, 58, kAccountGreen);
  PupFace face;
  face.eyes = PupEyes::Happy;
  pupHead(signIn, 70, 68, 30, face);
  c.add("button_sign_in", signIn);
}

// The map's account buttons, small enough for the strip beside the path where no stone reaches.
void mapAccountButtons(Catalogue& c) {
  // The proportions match button_friends. They give r = 40.32 and cy = 43.68, which leaves about 3
  // above the button and 12 below. The small offsets of 3 and 4 used further down are fixed and
  // would not follow a change of `side`.
  constexpr double side = 96, r = side * 0.42, cx = side / 2, cy = side * 0.455;
  PupFace face;
  face.eyes = PupEyes::Happy;

  Svg signIn(side, side);
  roundButton(signIn, cx, cy, r, kAccountGreen);
  pupHead(signIn, cx, cy + 3, r * 0.52, face);
  c.add("button_map_sign_in", signIn);

  // A friend's face with a plus: ask someone to play.
  Svg invite(side, side);
  roundButton(invite, cx, cy, r, pal::buttonOrange);
  // The face is smaller than on the sign-in button and moved 4 to the left, which makes room for
  // the badge drawn over its lower right.
  pupHead(invite, cx - 4, cy + 3, r * 0.48, face);
  glyphBadge(invite, cx + r * 0.6, cy + r * 0.5, r * 0.36, pal::buttonGreen, Glyph::Plus);
  c.add("button_map_invite", invite);
}

void moreApps(Catalogue& c) {
  Svg row(600, 122);
  row.rect(2, 2, 596, 114, 26, filled(pal::cream.str(), pal::creamEdge, 3));
  row.rect(12, 12, 576, 94, 18, line(Colour::hex("#E6CB95"), 2));
  c.add("more_apps_row", row);

  Svg icon(100, 100);
  icon.rect(4, 4, 92, 92, 22, filled(icon.linear({{0, kSky}, {1, pal::buttonBlue}}), pal::buttonBlue.darker(0.45), 3));
  miniBubble(icon, 50, 52, 28, 6);
  c.add("more_apps_icon", icon);

  Svg get(140, 84);
  pillButton(get, 6, 6, 128, 66, kAccountGreen);
  c.add("more_apps_get", get);
}

}  // namespace

// Each builder makes its own pictures and depends on none of the others, so the order here only
// sets the order in which they reach the catalogue.
void addServices(Catalogue& c) {
  banner(c);
  card(c);
  videoCard(c);
  closeButton(c);
  featurePictures(c);
  accountScreens(c);
  accountButtons(c);
  mapAccountButtons(c);
  moreApps(c);
}

}  // namespace uiartgen
