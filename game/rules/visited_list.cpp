#include "game/rules/visited_list.h"

#include <algorithm>

#include "game/board/g.h"

namespace rules {

void VisitedList::ClearVisitedList() {
  if (_rows != board::G.rows || _cols != board::G.cols) {
    _rows = std::max(board::G.rows, 0);
    _cols = board::G.cols;
    _marks.assign(static_cast<std::size_t>(_rows) * static_cast<std::size_t>(_cols), 0);
    return;
  }
  std::fill(_marks.begin(), _marks.end(), std::uint8_t{0});
}

int GetMax_Cross(const VisitedList& visited) {
  for (int row = visited.rows() - 1; row > 0; --row)
    for (int col = 0; col < visited.cols(); ++col)
      if (visited.marked(board::Index(row, col))) return row;
  return 0;
}

}  // namespace rules
