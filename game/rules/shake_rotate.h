#pragma once

#include "game/board/index.h"

namespace board {
class BubbleGrid;
class BubbleHost;
}  // namespace board

namespace rules {

// The wheel's bounce after a shot that burst nothing: the rows and timing of the flat board's
// bounce, a stronger hop that weakens faster (17 units up for the first bubble of a row, then
// 14, 11, ...), and a settle at scale 1.08 for every bubble but the core, which only hops. The
// moves are local to the wheel, so they follow its turn. `markers` gives each cell's resting
// place should a bounce still be running.
void BullShakeRotate(board::BubbleGrid& grid, board::Index index, board::BubbleHost& markers);

}  // namespace rules
