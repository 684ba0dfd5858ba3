#include "game/rules/power_bubble_areas.h"

#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/g.h"

namespace rules {
namespace {

bool isOdd(int row) { return (row & 1) != 0; }

// Occupied by anything but the core.
bool takesOutsideCore(const board::BubbleGrid& grid, int row, int col) {
  if (!cellExists(grid, row, col)) return false;
  const board::Bubble* bubble = grid.Get(row, col);
  return bubble != nullptr && bubble->type() != board::BubbleType::Color53;
}

}  // namespace

bool cellExists(const board::BubbleGrid& grid, int row, int col) {
  const int rowCols = isOdd(row) ? core::G.cols - 1 : core::G.cols;
  return row >= 0 && row < grid.rows() && col >= 0 && col < rowCols && col < grid.cols();
}

CellList Gethorizontal(const board::BubbleGrid& grid, int row, int /*col*/) {
  CellList list;
  for (int c = 0; c < core::G.cols; ++c)
    if (takesOutsideCore(grid, row, c)) list.emplace_back(row, c);
  return list;
}

CellList GetClearobstacles(const board::BubbleGrid& grid, int row, int col) {
  CellList list;
  auto add = [&](int r, int c) {
    if (takesOutsideCore(grid, r, c)) list.emplace_back(r, c);
  };
  // The rows of the other parity hold the cell on the far side of the column: the one to the
  // left when the ball sits on an even row, to the right on an odd row.
  const int aside = isOdd(row) ? col + 1 : col - 1;
  for (int k = row; k >= row - 7 && k >= 0; --k) {
    add(k, col);
    if (isOdd(k) != isOdd(row)) add(k, aside);
  }
  return list;
}

std::vector<board::Index> bubbleBallCells(const board::BubbleGrid& grid, int row, int col) {
  const int aside = isOdd(row) ? col + 1 : col - 1;
  const board::Index order[] = {{row, col - 1},   {row, col + 1},   {row + 1, col},
                                {row + 1, aside}, {row - 1, aside}, {row - 1, col}};
  std::vector<board::Index> cells;
  for (const board::Index& cell : order)
    if (cellExists(grid, cell.row, cell.col)) cells.push_back(cell);
  return cells;
}

}  // namespace rules
