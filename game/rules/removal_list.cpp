/*
 * Works out how heavy a removal sounds and how far the goal has come. Nothing here changes the
 * board, so the counts can be read before walkRemovals empties the cells.
 */
#include "game/rules/removal_list.h"

#include <vector>

#include "game/board/bubble.h"
#include "game/core/g.h"

namespace rules {

int popSoundIndex(std::size_t n) {
  if (n < 5) return 0;
  if (n < 7) return 1;
  if (n < 9) return 2;
  return 3;
}

int emptyTopCells(const board::BubbleGrid& grid) {
  int empty = 0;
  for (int col = 0; col < core::G.cols; ++col)
    if (grid.rows() == 0 || grid.Get(0, col) == nullptr) ++empty;
  return empty;
}

int countRemovedOfKind(const board::BubbleGrid& grid, const CellList& list, board::BubbleType kind) {
  // Nothing is emptied while counting, so a repeated cell still holds its bubble and has to be
  // marked as taken. For cells A, B, A, C the count ends at the second A and leaves C out.
  std::vector<bool> seen(static_cast<std::size_t>(grid.rows()) * static_cast<std::size_t>(grid.cols()));
  int count = 0;
  for (const board::Index cell : list) {
    if (cell.row < 0 || cell.row >= grid.rows() || cell.col < 0 || cell.col >= grid.cols()) break;
    const std::size_t at =
        static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(grid.cols()) + static_cast<std::size_t>(cell.col);
    const board::Bubble* bubble = grid.Get(cell);
    if (bubble == nullptr || seen[at]) break;  // where the walk will stop
    seen[at] = true;
    if (bubble->type() == kind) ++count;
  }
  return count;
}

}  // namespace rules
