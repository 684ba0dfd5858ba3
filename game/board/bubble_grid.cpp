/*
 * Keeps the board in one row-major array of references, with every cell access passing through the
 * range check in at(). Set raises a bound on the deepest occupied row and MaxRow lowers it, so
 * repeated depth queries skip rows already found empty.
 */
#include "game/board/bubble_grid.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/board/bubble.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace board {

BubbleGrid::BubbleGrid() { newTable(); }

void BubbleGrid::newTable() {
  // The extra row makes G.rows itself a valid row index.
  _rows = core::G.rows + 1;
  _cols = core::G.cols;
  _grids.assign(static_cast<std::size_t>(_rows) * static_cast<std::size_t>(_cols), nullptr);
  deepestBound_ = -1;
}

void BubbleGrid::outOfRange(int row, int col) const {
  throw std::out_of_range("BubbleGrid cell (" + std::to_string(row) + ", " + std::to_string(col) + ") outside " +
                          std::to_string(_rows) + " x " + std::to_string(_cols));
}

Bubble* BubbleGrid::Get(int row, int col) const { return _grids[at(row, col)].get(); }

void BubbleGrid::Set(int row, int col, Bubble* bubble) {
  _grids[at(row, col)] = bubble;
  // Emptying a cell leaves the bound alone: it may be too deep, but never too shallow.
  if (bubble != nullptr) deepestBound_ = std::max(deepestBound_, row);
}

void BubbleGrid::Reset() {
  newTable();
  engine::Scene& scene = gameObject().scene();
  // Found by tag, not through the table, so bubbles in the shooter slots and in flight go too.
  for (engine::GameObject* ball : scene.findAllWithTag("ball")) engine::Destroy(*ball);
  if (core::Commondata.current_game_type == core::GoalType::Rotating) engine::Destroy(scene.find("monster"));
}

int BubbleGrid::Count() const {
  return static_cast<int>(std::count_if(_grids.begin(), _grids.end(), [](const auto& b) { return b.alive(); }));
}

// With the bound at 12 and rows 11 and 12 emptied, this returns 10 and the next call starts there.
int BubbleGrid::MaxRow() const {
  // Emptied or destroyed cells only ever lower the true answer, so scanning from the bound is exact.
  for (int row = deepestBound_; row >= 0; --row)
    for (int col = 0; col < _cols; ++col)
      if (Get(row, col) != nullptr) return deepestBound_ = row;
  return deepestBound_ = -1;
}

std::vector<BubbleType> BubbleGrid::GetAllUniqueTypes() const {
  std::vector<BubbleType> types;
  int from = 0;
  int to = 0;
  if (core::Commondata.current_game_type == core::GoalType::Rotating) {
    from = std::min(core::G.rows, _rows - 1);  // the table may predate a change of core::G.rows
  } else {
    from = MaxRow();
    // With the deepest row at 9, level 5 reads rows 9 to 6 and level 6 rows 9 to 2. An empty board
    // gives from = -1 and returns no colours.
    to = std::max(from - (core::Commondata.level_number <= 5 ? 3 : 7), 0);
    if (from < to) return types;
  }
  for (int row = from; row >= to; --row) {
    for (int col = 0; col < _cols; ++col) {
      const Bubble* bubble = Get(row, col);
      if (bubble == nullptr || !isOrdinaryColor(bubble->type())) continue;
      if (std::find(types.begin(), types.end(), bubble->type()) == types.end()) types.push_back(bubble->type());
    }
  }
  return types;
}

}  // namespace board
