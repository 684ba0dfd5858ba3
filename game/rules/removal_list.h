#pragma once

#include <cstddef>

#include "game/board/bubble_grid.h"
#include "game/board/bubble_type.h"
#include "game/rules/cell_list.h"

namespace board {
class Bubble;
}

namespace rules {

// The pop sound of a removal of n entries, 0 to 3 for boom0 .. boom3: boom0 under 5, boom1
// under 7, boom2 under 9, boom3 from 9 on, so a big group sounds heavier.
int popSoundIndex(std::size_t n);

// Seconds until the i-th entry pops: one bubble every 0.05 s, outward from the shot.
constexpr float popDelay(std::size_t i) { return static_cast<float>(i) * 0.05f; }

// Walks a removal list in order: each entry's bubble goes to visit(i, cell, bubble), then its
// cell is emptied. The walk ends at the first entry whose cell is already empty (a repeat, or
// a cell an earlier removal of the same shot cleared), so every cell leaves once and the rest
// of the list is left alone. Returns how many entries were removed.
template <class Visit>
std::size_t walkRemovals(board::BubbleGrid& grid, const CellList& list, Visit&& visit) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    const board::Index cell = list[i];
    const bool inTable = cell.row >= 0 && cell.row < grid.rows() && cell.col >= 0 && cell.col < grid.cols();
    board::Bubble* bubble = inTable ? grid.Get(cell) : nullptr;
    if (bubble == nullptr) return i;
    visit(i, cell, *bubble);
    grid.Remove(cell);
  }
  return list.size();
}

// Goal type 2's counter: the empty cells among (0, 0) .. (0, 10), whether they were emptied by
// a shot or empty from the start.
int emptyTopCells(const board::BubbleGrid& grid);

// The bubbles of `kind` a removal of `list` takes (goal types 3 and 4 count 51 and 53), read
// before anything leaves: the entries walkRemovals will take, up to the first empty or
// repeated cell, so a target is never counted without leaving or counted twice.
int countRemovedOfKind(const board::BubbleGrid& grid, const CellList& list, board::BubbleType kind);

}  // namespace rules
