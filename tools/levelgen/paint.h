#pragma once

#include <vector>

#include "tools/levelgen/hex.h"
#include "tools/levelgen/plan.h"
#include "tools/levelgen/rng.h"

namespace levelgen {

// Colours (1..6) for every cell of the mask, laid out in mirror-symmetric
// clusters; 0 outside the mask. `spacing` is the patch size in cells across
// (Paint::Patches only). Neighbouring clusters differ in colour wherever the
// palette allows, and no bubble is left alone in its colour.
Grid<int> paintBoard(const Mask& mask, Paint paint, int spacing, const std::vector<int>& palette, Rng& rng);

}  // namespace levelgen
