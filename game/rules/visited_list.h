#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/rules/cell_list.h"

namespace rules {

// The level's one mark grid of G.rows x G.cols, kept between searches, with the scratch
// buffers of the searches, so a search allocates nothing once the buffers have grown.
// After the hang search the marks are exactly the bubbles still hanging from row 0.
//
// The grid keeps a frame of blocked cells around the board, so a search steps to a neighbour
// by a fixed offset and never needs a range check; cells it has looked at and turned down are
// remembered as seen, which is not a mark.
class VisitedList {
 public:
  enum Cell : std::uint8_t { Free = 0, Marked = 1, Seen = 2, Blocked = 3 };

  // Every mark cleared. Follows G.rows when a level load has changed it.
  void ClearVisitedList();

  // Cells inside rows() x cols(); the frame lies just outside.
  bool marked(board::Index cell) const { return _cells[at(cell)] == Marked; }
  void mark(board::Index cell) { _cells[at(cell)] = Marked; }

  int rows() const { return _rows; }
  int cols() const { return _cols; }

  // For the searches: the raw cells, a cell's slot, and the slot offset of one row down.
  std::uint8_t* cells() { return _cells.data(); }
  std::size_t at(board::Index cell) const {
    return static_cast<std::size_t>(cell.row + 1) * stride() + static_cast<std::size_t>(cell.col + 1);
  }
  std::size_t stride() const { return static_cast<std::size_t>(_cols) + 2; }
  // Rows from `row` on are blocked (the board's table ends there).
  void blockFrom(int row);

  // Scratch rows of bits (bit c for column c) for the hang search, sized by it, capacity kept.
  std::vector<std::uint16_t>& occupiedRows() { return _occupiedRows; }
  std::vector<std::uint16_t>& hangingRows() { return _hangingRows; }

 private:
  std::vector<std::uint8_t> _cells;  // (rows + 2) x (cols + 2), the frame Blocked
  std::vector<std::uint8_t> _clear;  // the same, freshly cleared, copied over each time
  int _rows = -1;
  int _cols = -1;
  std::vector<std::uint16_t> _occupiedRows;
  std::vector<std::uint16_t> _hangingRows;
};

// The deepest marked row, 0 when nothing is marked: after the hang search, the lowest row
// that stays on the board (the bubbles about to fall are not counted).
int GetMax_Cross(const VisitedList& visited);

}  // namespace rules
