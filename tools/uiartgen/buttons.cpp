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

// A round button picture: face radius 0.42 of the side, glyph on top.
Svg roundGlyphButton(double side, const Colour& base, Glyph g, double glyphScale = 1) {
  Svg s(side, side);
  const double r = side * 0.42, cx = side / 2, cy = side * 0.455;
  roundButton(s, cx, cy, r, base);
  glyph(s, g, cx, cy, r * 1.1 * glyphScale, pal::white, base.darker(0.55));
  return s;
}

// A toggle in its off look: grey face, the glyph dimmed and struck through.
Svg offButton(double side, Glyph g) {
  Svg s(side, side);
  const double r = side * 0.42, cx = side / 2, cy = side * 0.455;
  const Colour base = pal::buttonGrey;
  roundButton(s, cx, cy, r, base);
  glyph(s, g, cx, cy, r * 1.1, Colour::hex("#E4E6EA"), base.darker(0.55));
  glyph(s, Glyph::Slash, cx, cy, r * 1.25, pal::red, Colour::hex("#FFFFFF"));
  return s;
}

// A long button with an empty face for its label, optionally an icon at the left.
enum class PillIcon { None, Coin, Socket };

void addPill(Catalogue& c, const std::string& name, double w, double h, const Colour& base, PillIcon icon) {
  Svg s(w + 16, h + 22);
  pillButton(s, 8, 6, w, h, base);
  std::vector<Place> places;
  double labelX = 8 + h * 0.5, labelW = w - h;
  if (icon == PillIcon::Coin) coin(s, 8 + h * 0.58, 6 + h * 0.5, h * 0.3);
  if (icon == PillIcon::Socket) {  // an empty socket where a separate picture (the heart) sits
    s.circle(8 + h * 0.6, 6 + h * 0.5, h * 0.34, fill(base.darker(0.35), 0.55));
    s.circle(8 + h * 0.6, 6 + h * 0.5, h * 0.34, line(base.lighter(0.4), 3));
  }
  if (icon != PillIcon::None) {
    places.push_back({"icon", 8 + h * 0.2, 6 + h * 0.15, h * 0.8, h * 0.7});
    labelX = 8 + h * 1.05;
    labelW = w - h * 1.45;
  }
  places.push_back({"label", labelX, 6 + h * 0.18, labelW, h * 0.64});
  c.add(name, s, places);
}

Svg boosterButton(bool colourBall) {
  Svg s(140, 150);
  roundButton(s, 70, 64, 58, colourBall ? pal::buttonPurple : pal::buttonBlue);
  drawPlayArt(s, colourBall ? "_bubble_12" : "_bubble_11", 70, 64, 74);
  return s;
}

}  // namespace

void addButtons(Catalogue& c) {
  // Play scene.
  c.add("button_pause", roundGlyphButton(112, pal::buttonOrange, Glyph::Pause));
  c.add("button_exchange", roundGlyphButton(112, pal::buttonBlue, Glyph::Swap));
  c.add("button_continue", roundGlyphButton(128, pal::buttonGreen, Glyph::Play));
  c.add("button_retry", roundGlyphButton(128, pal::buttonOrange, Glyph::Retry));
  c.add("button_home", roundGlyphButton(128, pal::buttonBlue, Glyph::Home));
  c.add("button_next", roundGlyphButton(128, pal::buttonGreen, Glyph::Next));
  c.add("button_share", roundGlyphButton(128, pal::buttonPurple, Glyph::Share));
  c.add("button_yes", roundGlyphButton(128, pal::buttonGreen, Glyph::Check));
  c.add("button_no", roundGlyphButton(128, pal::buttonRed, Glyph::Close));
  c.add("button_ok", roundGlyphButton(128, pal::buttonGreen, Glyph::Check));
  c.add("button_close", roundGlyphButton(88, pal::buttonRed, Glyph::Close));
  c.add("button_booster_colour", boosterButton(true));
  c.add("button_booster_clean", boosterButton(false));
  // Toggles: [0] on, [1] off, in the pause panel and in the map's settings.
  c.add("music_image_0", roundGlyphButton(128, pal::buttonBlue, Glyph::Music));
  c.add("music_image_1", offButton(128, Glyph::Music));
  c.add("sound_image_0", roundGlyphButton(128, pal::buttonBlue, Glyph::Sound));
  c.add("sound_image_1", offButton(128, Glyph::Sound));
  // Map and title.
  c.add("button_settings", roundGlyphButton(112, pal::buttonPurple, Glyph::Gear));
  c.add("button_tasks", roundGlyphButton(112, pal::buttonOrange, Glyph::List));
  c.add("button_back", roundGlyphButton(112, pal::buttonBlue, Glyph::Back));
  c.add("button_rate", roundGlyphButton(128, pal::buttonOrange, Glyph::Star));
  c.add("button_more", roundGlyphButton(112, pal::buttonGreen, Glyph::Plus));
  c.add("button_start", roundGlyphButton(220, pal::buttonGreen, Glyph::Play, 1.1));
  // Long buttons whose words are labels.
  addPill(c, "button_buy", 260, 88, pal::buttonGreen, PillIcon::Coin);
  addPill(c, "button_no_thanks", 260, 88, pal::buttonGrey, PillIcon::None);
  addPill(c, "PlayButton", 300, 96, pal::buttonGreen, PillIcon::Socket);  // "buttonheart" sits in its icon place
  addPill(c, "getReward", 200, 72, pal::buttonOrange, PillIcon::Coin);
  addPill(c, "button_long_green", 260, 88, pal::buttonGreen, PillIcon::None);
  addPill(c, "button_long_orange", 260, 88, pal::buttonOrange, PillIcon::None);
}

}  // namespace uiartgen
