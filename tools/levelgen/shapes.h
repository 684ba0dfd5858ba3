#pragma once

#include "tools/levelgen/hex.h"
#include "tools/levelgen/plan.h"
#include "tools/levelgen/rng.h"

namespace levelgen {

// The core of the rotating board: row 4, column 5.
constexpr Cell kCore{4, kMid};

// Which cells of a `rows`-deep board hold a bubble. Every silhouette is mirror
// symmetric and hangs together from the top row (the wheels from the core).
Mask makeSilhouette(Shape shape, int rows, Rng& rng);

// The six cells `steps` away from `centre` in the honeycomb's main directions.
std::array<Cell, 6> ringCorners(Cell centre, int steps);

// Drops the cells that do not hang from the anchors: the top row, or the core
// for a wheel.
void keepAnchored(Mask& mask, bool wheel);

}  // namespace levelgen
