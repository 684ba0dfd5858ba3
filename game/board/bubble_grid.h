#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/board/bubble_type.h"
#include "game/board/index.h"

namespace engine {
class GameObject;
}

namespace board {

class Bubble;

// The board: a table of bubbles by (row, col), row 0 at the top; an empty cell reads null,
// and so does the cell of a bubble that has been destroyed. It holds references only and
// destroys bubble objects only in Reset(). Odd rows never use their last column.
class BubbleGrid : public engine::Behaviour {
 public:
  BubbleGrid();

  engine::Ref<engine::GameObject> test;  // set in the editor; not read

  // Addresses outside the table are the caller's fault and throw std::out_of_range
  // (check with the controller's IsIndexValid, or use addresses from Misc).
  Bubble* Get(Index index) const { return Get(index.row, index.col); }
  Bubble* Get(int row, int col) const;
  void Set(Index index, Bubble* bubble) { Set(index.row, index.col, bubble); }
  void Set(int row, int col, Bubble* bubble);
  // Empties the cell; the bubble object is left alone.
  void Remove(Index index) { Set(index, nullptr); }

  // A fresh empty table of (G.rows + 1) x G.cols, then every "ball"-tagged object is destroyed,
  // and on the rotating board (goal type 4) the "monster" object too.
  void Reset();

  int Count() const;   // occupied cells
  int MaxRow() const;  // deepest occupied row, -1 when empty
  // The ordinary colours near the bottom, deepest row first, left to right: the lowest 4
  // rows up to level 5, the lowest 8 from level 6, the whole board in goal type 4.
  std::vector<BubbleType> GetAllUniqueTypes() const;

  int rows() const { return _rows; }
  int cols() const { return _cols; }

 private:
  std::size_t at(int row, int col) const {
    if (row < 0 || row >= _rows || col < 0 || col >= _cols) [[unlikely]]
      outOfRange(row, col);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(_cols) + static_cast<std::size_t>(col);
  }
  [[noreturn]] void outOfRange(int row, int col) const;
  void newTable();

  std::vector<engine::Ref<Bubble>> _grids;
  int _rows = 0;
  int _cols = 0;
  // No row below this one holds a bubble: raised by Set, lowered by MaxRow's own scans. The
  // flight asks for MaxRow every step, and a scan of a 250-row table each time is too slow.
  mutable int deepestBound_ = -1;
};

}  // namespace board
