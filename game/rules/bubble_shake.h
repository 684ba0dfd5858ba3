#pragma once

#include "game/board/index.h"
#include "game/board/lb_rect.h"

namespace board {
class BubbleGrid;
}

namespace rules {

// The bounce after a shot that burst nothing (flat board; the wheel has its own). The parked
// row and up to three rows above it, never row 0: each bubble within two columns of the parked
// one hops up and away from the parked column, then springs back; nearer rows go further.
// `rect` is the play field, used only to find a bubble's cell when a bounce is still running.
void BullShake(board::BubbleGrid& grid, board::Index index, const board::LBRect& rect);

}  // namespace rules
