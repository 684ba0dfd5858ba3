#pragma once

#include "game/board/index.h"
#include "game/rules/cell_list.h"

namespace board {
class BubbleGrid;
}

namespace rules {

class VisitedList;

// The wheel's core cell: everything hangs from it, and the wheel turns about it.
inline constexpr board::Index kWheelCore{4, 5};

// The hang search of the wheel: every occupied cell, row by row and left to right, that no
// chain of bubbles joins to the core cell, into `out`. The core itself is unmarked at the start,
// so a core that nothing touches is in the result and falls; an empty core cell still holds up
// its neighbours.
void GetUnlinkedRotate(const board::BubbleGrid& grid, VisitedList& visited, CellList& out);

}  // namespace rules
