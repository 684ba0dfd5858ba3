/*
 * Collects the occupied cells around a cell of a hexagonal board whose odd rows sit half a cell to
 * the right. GetRange lists the direct neighbours and GetDoubleRange the cells within two steps as
 * counted by cellSteps; both filter through takes. IsDoubleRangeCloseEnough tests nearness from
 * positions instead of cells.
 */
#include "game/rules/board_areas.h"

#include <algorithm>
#include <cstdlib>

#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace rules {
namespace {

using board::BubbleType;
using board::Index;

bool isOdd(int row) { return (row & 1) != 0; }

// Occupied, inside the board's table, and not the rotating board's core.
bool takes(const board::BubbleGrid& grid, int row, int col) {
  if (row < 0 || row >= grid.rows() || col < 0 || col >= grid.cols()) return false;
  const board::Bubble* bubble = grid.Get(row, col);
  if (bubble == nullptr) return false;
  return !(core::Commondata.current_game_type == core::GoalType::Rotating && bubble->type() == BubbleType::Color53);
}

}  // namespace

int cellSteps(Index a, Index b) {
  // Axial coordinates of the odd-shifted rows: q = col - floor(row / 2).
  auto q = [](Index c) { return c.col - (c.row - (c.row & 1)) / 2; };
  const int dq = q(b) - q(a);
  const int dr = b.row - a.row;
  // From (0, 0) to (2, 1) dq is 0 and dr is 2, giving (0 + 2 + 2) / 2 = 2 steps.
  return (std::abs(dq) + std::abs(dr) + std::abs(dq + dr)) / 2;
}

CellList GetRange(const board::BubbleGrid& grid, int row, int col) {
  CellList list;
  auto add = [&](int r, int c) {
    if (takes(grid, r, c)) list.emplace_back(r, c);
  };
  constexpr int cols = core::G.cols;
  const bool odd = isOdd(row);
  if (col - 1 >= 0) add(row, col - 1);
  if (col + 1 < cols) add(row, col + 1);
  // An odd row touches col and col + 1 in the rows next to it, an even row col - 1 and col: (3, 4)
  // meets (4, 5) and (4, 4), while (2, 4) meets (3, 3) and (3, 4).
  if (odd) {
    if (col + 1 < cols) add(row + 1, col + 1);
  } else if (col - 1 >= 0) {
    add(row + 1, col - 1);
  }
  add(row + 1, col);
  if (row - 1 >= 0) {
    if (odd) {
      if (col + 1 < cols) add(row - 1, col + 1);
    } else if (col - 1 >= 0) {
      add(row - 1, col - 1);
    }
    add(row - 1, col);
  }
  return list;
}

bool IsDoubleRangeCloseEnough(engine::Vec3 a, engine::Vec3 b) {
  // Four radii are two bubble diameters; the 0.01 lets rounding pass at exactly that distance.
  // Squares are compared, which saves the root, and z is ignored.
  constexpr float reach = 4 * core::G.radius + 0.01f;
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  return dx * dx + dy * dy <= reach * reach;
}

CellList GetDoubleRange(const board::BubbleGrid& grid, int row, int col) {
  CellList list;
  // Two steps cross at most two rows, so five rows are enough. The centre cell is listed too when
  // occupied, unlike in GetRange.
  const int first = std::max(row - 2, 0);
  const int last = std::min(row + 2, core::G.rows - 1);
  for (int k = first; k <= last; ++k) {
    // Odd rows hold one cell fewer, so their last column is cols - 2.
    const int rowCols = isOdd(k) ? core::G.cols - 1 : core::G.cols;
    for (int c = 0; c < rowCols; ++c)
      if (cellSteps(Index(row, col), Index(k, c)) <= 2 && takes(grid, k, c)) list.emplace_back(k, c);
  }
  return list;
}

}  // namespace rules
