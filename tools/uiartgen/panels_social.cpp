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

const Colour kRibbonSocial = Colour::hex("#2F8FDB");

// Two friends side by side: round faces with a heart between them.
void friends(Svg& s, double cx, double cy) {
  const Colour faces[2] = {Colour::hex("#F5C27A"), Colour::hex("#C98B52")};
  for (int i = 0; i < 2; ++i) {
    const double x = cx + (i == 0 ? -70 : 70);
    softShadow(s, x, cy + 62, 48, 9);
    const Colour face = faces[i];
    const std::string g = s.radial({{0, face.lighter(0.35)}, {1, face}}, 38, 32, 70);
    s.circle(x, cy, 52, filled(g, face.darker(0.45), 4));
    // Floppy ears, then the eyes and a smile.
    for (const double side : {-1.0, 1.0})
      s.ellipse(x + side * 46, cy - 10, 16, 30, filled(face.darker(0.25).str(), face.darker(0.5), 3));
    s.circle(x - 17, cy - 8, 6, fill(pal::ink));
    s.circle(x + 17, cy - 8, 6, fill(pal::ink));
    s.circle(x - 15, cy - 10, 2, fill(pal::white));
    s.circle(x + 19, cy - 10, 2, fill(pal::white));
    s.ellipse(x, cy + 8, 9, 6, fill(pal::ink));
    PathData smile;
    smile.M(x - 16, cy + 20).Q(x, cy + 34, x + 16, cy + 20);
    s.path(smile, line(pal::ink, 4));
  }
  heart(s, cx, cy - 46, 46);
}

void socialPanel(Catalogue& c) {
  Frame f = panelFrame(560, 470, kRibbonSocial);
  friends(f.svg, f.cx(), f.y + 130);
  f.labelWell("text", f.x + 40, f.y + 230, f.w - 80, 90);
  f.placeCentred("invite", f.cx(), f.y + 390, 276, 110);
  f.closePlace();
  f.addTo(c, "plan_social");
}

// The account's friends: the two friends, their count, a line about them and the way to the
// social panel.
void friendsPanel(Catalogue& c) {
  Frame f = panelFrame(560, 560, pal::buttonGreen);
  friends(f.svg, f.cx(), f.y + 130);
  f.labelWell("friendNumber", f.x + 130, f.y + 226, f.w - 260, 60);
  f.labelWell("text", f.x + 40, f.y + 306, f.w - 80, 80);
  f.placeCentred("find", f.cx(), f.y + 476, 276, 110);
  f.closePlace();
  f.addTo(c, "plan_friends");
}

// The short note after a share: a dark pill with a tick.
void copiedNote(Catalogue& c) {
  Svg s(420, 84);
  softShadow(s, 210, 74, 190, 8);
  s.rect(6, 8, 408, 64, 32, filled(Colour::hex("#3E2A56").str(), Colour::hex("#24162F"), 4));
  glyphBadge(s, 44, 40, 24, pal::buttonGreen, Glyph::Check);
  c.add("note_copied", s, {{"text", 80, 16, 324, 52}});
}

void friendsButton(Catalogue& c) {
  Svg s(88, 88);
  const double r = 88 * 0.42, cx = 44, cy = 88 * 0.455;
  roundButton(s, cx, cy, r, pal::buttonBlue);
  heart(s, cx, cy + 2, r * 1.05);
  c.add("button_friends", s);
}

}  // namespace

void addSocialArt(Catalogue& c) {
  socialPanel(c);
  friendsPanel(c);
  copiedNote(c);
  friendsButton(c);
}

}  // namespace uiartgen
