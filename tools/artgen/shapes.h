#pragma once

// The shared pieces of the look: sphere bubbles, soft shadows, symbols and glyphs.

#include <utility>
#include <vector>

#include "game/core/palette.h"
#include "tools/artgen/svg.h"
#include "tools/common/shapes.h"

namespace artgen {

using drawing::Pt;
using drawing::rad;
using drawing::smoothClosed;
using drawing::smoothOpen;
using drawing::starPoints;

// Kind 1..6's colour in a palette, from the game's own table.
Colour bubbleColour(core::Palette palette, int colour);

// A soft translucent ellipse standing in for a drop shadow.
void softShadow(Svg& svg, double cx, double cy, double rx, double ry, double opacity);

// A sphere lit from the upper left: gradient body, darker rim (~3 units at r = 36), a bounce
// light at the lower right and a white highlight.
void sphere(Svg& svg, double cx, double cy, double r, Colour base);
void sphereBody(Svg& svg, double cx, double cy, double r, Colour base, double rimWidth);
void sphereShine(Svg& svg, double cx, double cy, double r, double strength = 1);

// A glassy translucent shell (covers, bubbles around animals and monsters).
void glassShell(Svg& svg, double cx, double cy, double r, Colour tint, double bodyOpacity);

// Symbols in a unit box (-1..1), drawn white with a dark edge by drawSymbol.
enum class Symbol { Heart, Star, Leaf, Drop, Diamond, Moon };
Symbol colourSymbol(int colour);  // 1..6
void drawSymbol(Svg& svg, Symbol s, double cx, double cy, double size, Colour edge, Colour face = {255, 255, 255},
                double edgeWidth = 2.6);

// Stroked glyphs drawn with a dark edge: the digit 3, plus and minus, in a box of `size`
// height whose centre is (cx, cy).
void glyphThree(Svg& svg, double cx, double cy, double size, Colour face, Colour edge, double weight);
void glyphPlus(Svg& svg, double cx, double cy, double size, Colour face, Colour edge, double weight);
void glyphMinus(Svg& svg, double cx, double cy, double size, Colour face, Colour edge, double weight);

// A stroke with a darker edge: the edge stroke first, the face on top.
void edgedStroke(Svg& svg, const std::string& d, Colour face, Colour edge, double weight, double edgeWidth);

}  // namespace artgen
