#pragma once
// Round-stroked letters for the two wordmarks (the game's name and the win banner). Each
// letter is a stroke path in a box with its cap line at y 0 and its baseline at y 100.
#include <string>
#include <vector>

#include "tools/uiartgen/svg.h"

namespace uiartgen {

struct WordStyle {
  double weight = 24;           // stroke width in letter units
  std::vector<Colour> colours;  // cycled over the letters
  Colour outline = Colour::hex("#3A2740");
  bool sticker = true;  // a white rim around the whole word
  double arc = 0;       // letters rise towards the middle by this much
};

// Width of the word in letter units (at scale 1).
double wordWidth(const std::string& text);
// Draws the word with its left end at x and its cap line at y, scaled by k.
void drawWord(Svg& s, const std::string& text, double x, double y, double k, const WordStyle& style);

}  // namespace uiartgen
