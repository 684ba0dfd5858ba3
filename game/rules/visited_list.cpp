/*
 * Clears the searches' marks by copying a prepared framed grid, rebuilt only when the board size
 * changes.
 */
#include "game/rules/visited_list.h"

#include <algorithm>

#include "game/core/g.h"

namespace rules {

void VisitedList::ClearVisitedList() {
  if (_rows != core::G.rows || _cols != core::G.cols) {
    _rows = std::max(core::G.rows, 0);
    _cols = core::G.cols;
    // stride() reads _cols, so that is set first. For 2 rows by 3 columns this makes 4 x 5 = 20
    // blocked slots, 6 of them freed below.
    _clear.assign(static_cast<std::size_t>(_rows + 2) * stride(), Blocked);
    for (int row = 0; row < _rows; ++row)
      std::fill_n(_clear.begin() + static_cast<std::ptrdiff_t>(at(board::Index(row, 0))), _cols, Free);
  }
  _cells = _clear;  // same size after the first time: a copy, no allocation
}

// Leaves _clear alone, so the next clear lifts the block.
void VisitedList::blockFrom(int row) {
  for (int r = std::max(row, 0); r < _rows; ++r)
    std::fill_n(_cells.begin() + static_cast<std::ptrdiff_t>(at(board::Index(r, 0))), _cols, Blocked);
}

int GetMax_Cross(const VisitedList& visited) {
  for (int row = visited.rows() - 1; row > 0; --row)
    for (int col = 0; col < visited.cols(); ++col)
      if (visited.marked(board::Index(row, col))) return row;
  return 0;
}

}  // namespace rules
