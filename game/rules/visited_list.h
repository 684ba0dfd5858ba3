#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/rules/cell_list.h"

namespace rules {

// The level's one mark grid of G.rows x G.cols, kept between searches, with the scratch queue
// the searches walk it with, so a search allocates nothing once the buffers have grown.
// After the hang search the marks are exactly the bubbles still hanging from row 0.
class VisitedList {
 public:
  // Every mark false. Follows G.rows when a level load has changed it.
  void ClearVisitedList();

  // Inside rows() x cols() only (the searches check first).
  bool marked(board::Index cell) const { return _marks[at(cell)] != 0; }
  void mark(board::Index cell) { _marks[at(cell)] = 1; }

  int rows() const { return _rows; }
  int cols() const { return _cols; }

  // Scratch FIFO for the searches: cleared by each, its capacity kept.
  CellList& queue() { return _queue; }

 private:
  std::size_t at(board::Index cell) const {
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(_cols) + static_cast<std::size_t>(cell.col);
  }

  std::vector<std::uint8_t> _marks;  // bytes, not vector<bool>: the searches hit it per neighbour
  int _rows = 0;
  int _cols = 0;
  CellList _queue;
};

// The deepest marked row, 0 when nothing is marked: after the hang search, the lowest row
// that stays on the board (the bubbles about to fall are not counted).
int GetMax_Cross(const VisitedList& visited);

}  // namespace rules
