/*
 * Holds one palette for the whole program, Standard until a caller sets another.
 */
#include "tools/uiartgen/drawn_palette.h"

namespace uiartgen {
namespace {

core::Palette drawn = core::Palette::Standard;

}  // namespace

core::Palette drawnPalette() { return drawn; }

void setDrawnPalette(core::Palette palette) { drawn = palette; }

}  // namespace uiartgen
