#pragma once

#include <vector>

#include "game/board/index.h"
#include "game/rules/cell_list.h"

namespace board {
class BubbleGrid;
}

namespace rules {

// Cells that exist: columns 0 to 10 on even rows, 0 to 9 on odd rows, rows inside the table.
bool cellExists(const board::BubbleGrid& grid, int row, int col);

// The lightning's reach: every occupied cell of the row, left to right, never the core (53).
CellList Gethorizontal(const board::BubbleGrid& grid, int row, int col);

// The clean ball's strip: from its own row up to 7 rows higher (rows above 0 skipped), the
// occupied cells in its column: (k, col) on rows of its parity, the two cells straddling the
// column on the others, column col first. Never the core (53).
CellList GetClearobstacles(const board::BubbleGrid& grid, int row, int col);

// The cells around a bubble ball the fired kind grows into, in growing order: left, right,
// then below and above (even row: (r+1, c), (r+1, c-1), (r-1, c-1), (r-1, c); odd row:
// (r+1, c), (r+1, c+1), (r-1, c+1), (r-1, c)). Only cells that exist; occupied ones included.
std::vector<board::Index> bubbleBallCells(const board::BubbleGrid& grid, int row, int col);

}  // namespace rules
