#pragma once
// The palette the pictures are being drawn in. Every picture that shows a bubble kind is drawn
// once per palette: the standard pass makes the plain pictures, each other pass the palette's
// own folder of those that come out different.
#include "game/core/palette.h"

namespace uiartgen {

core::Palette drawnPalette();
void setDrawnPalette(core::Palette palette);

}  // namespace uiartgen
