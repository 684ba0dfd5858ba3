/*
 * Walks breadth-first from the core cell through occupied neighbours, marking what it reaches in
 * the shared grid, then sweeps the board for occupied cells left unmarked.
 */
#include "game/rules/unlinked_rotate.h"

#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/rules/chain_search.h"
#include "game/rules/visited_list.h"

namespace rules {

void GetUnlinkedRotate(const board::BubbleGrid& grid, VisitedList& visited, CellList& out) {
  visited.ClearVisitedList();
  out.clear();
  auto inBoard = [&](board::Index cell) {
    return IsIndexValid(cell.row, cell.col) && cell.row < grid.rows() && cell.col < grid.cols() &&
           cell.row < visited.rows() && cell.col < visited.cols();
  };
  // The walk's queue; cells leave it in the order they entered.
  CellList queue{kWheelCore};
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (const board::Index n : board::Misc::GetNeighbours(queue[head])) {
      // The range check comes first because the lookups after it index by the cell. Marking on
      // entry queues a cell at most once, so the walk ends.
      if (!inBoard(n) || visited.marked(n) || grid.Get(n) == nullptr) continue;
      visited.mark(n);
      queue.push_back(n);
    }
  }
  for (int row = 0; row < grid.rows(); ++row)
    for (int col = 0; col < grid.cols(); ++col)
      if (inBoard({row, col}) && grid.Get(row, col) != nullptr && !visited.marked({row, col}))
        out.push_back({row, col});
}

}  // namespace rules
