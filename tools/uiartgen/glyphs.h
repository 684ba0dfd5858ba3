#pragma once
// White symbols with a dark edge, drawn on buttons and badges. Each is designed in a
// 100-unit box centred on the origin and placed by its centre and size.
#include "tools/uiartgen/look.h"
#include "tools/uiartgen/svg.h"

namespace uiartgen {

enum class Glyph {
  Play,
  Pause,
  Home,
  Retry,
  Close,
  Check,
  Music,
  Sound,
  Slash,
  Share,
  Gear,
  Swap,
  Plus,
  List,
  Next,
  Back,
  Question,
  Heart,
  Star,
  Film
};

void glyph(Svg& s, Glyph g, double cx, double cy, double size, const Colour& face = look::pal::white,
           const Colour& edge = look::pal::ink);

// A small raised disc with a white rim carrying a glyph (plus, cross, question...).
void glyphBadge(Svg& s, double cx, double cy, double r, const Colour& base, Glyph g);

}  // namespace uiartgen
