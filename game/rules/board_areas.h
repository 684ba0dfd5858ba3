#pragma once

#include "engine/core/vec.h"
#include "game/board/index.h"
#include "game/rules/cell_list.h"

namespace board {
class BubbleGrid;
}

namespace rules {

// Steps between two cells on the honeycomb (odd rows shifted right): 1 for a neighbour.
int cellSteps(board::Index a, board::Index b);

// The occupied neighbours the specials act on, in their own order (not the group search's):
// left, right, the lower cell on the far side, the lower cell below, the upper cell on the far
// side, the upper cell above. On the rotating board (goal type 4) the core (53) is left out.
CellList GetRange(const board::BubbleGrid& grid, int row, int col);

// Within 4 radii of each other in x and y, inclusive. The six corner cells of a bomb's outer
// ring sit exactly 4 radii away, so the test allows a hundredth of a unit for float rounding.
bool IsDoubleRangeCloseEnough(engine::Vec3 a, engine::Vec3 b);

// The bomb's area: every occupied cell within two steps of (row, col), the bomb's own cell and
// both rings around it, up to 19 cells, row by row from row - 2, columns ascending. The core
// (53) is left out on the rotating board. Counted in cell steps, which is exactly the 4-radius
// disc on this grid (three steps are at least 2r x sqrt 7 away) and immune to rounding or to a
// bubble caught mid-bounce away from its cell.
CellList GetDoubleRange(const board::BubbleGrid& grid, int row, int col);

}  // namespace rules
