/*
 * Declares free functions that each append one piece to the caller's Svg and return nothing, so
 * the order of the calls decides which piece covers another.
 */
#pragma once
// Small pieces of map scenery, each drawn standing on its foot point (x, y) in picture
// coordinates, `size` roughly its height.
#include "tools/uiartgen/svg.h"

namespace uiartgen::scenery {

void tuft(Svg& s, double x, double y, double size, const Colour& c);
void flower(Svg& s, double x, double y, double size, const Colour& petals);
void bush(Svg& s, double x, double y, double size, const Colour& c);
void roundTree(Svg& s, double x, double y, double size, const Colour& c);
void pine(Svg& s, double x, double y, double size, const Colour& c, bool snow);
void rock(Svg& s, double x, double y, double size, const Colour& c, bool snow);
void mushroom(Svg& s, double x, double y, double size, const Colour& cap, bool glow);
void palm(Svg& s, double x, double y, double size);
void starfish(Svg& s, double x, double y, double size);
void shell(Svg& s, double x, double y, double size);
void snowman(Svg& s, double x, double y, double size);
// Here (x, y) is the centre of the water, and rx and ry are its half width and half height.
void pond(Svg& s, double x, double y, double rx, double ry, bool ice);
// Here (x, y) is the centre and `size` the radius of the glow, so the whole is twice `size`
// across.
void firefly(Svg& s, double x, double y, double size);
void crystal(Svg& s, double x, double y, double size);
void log(Svg& s, double x, double y, double size);
void patch(Svg& s, double x, double y, double rx, double ry, const Colour& c, double opacity);

}  // namespace uiartgen::scenery
