#include "game/rules/chain_search.h"

#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/g.h"
#include "game/board/misc.h"

namespace rules {

using board::BubbleType;
using board::Index;

bool IsIndexValid(int row, int col) { return row >= 0 && row < board::G.rows && col >= 0 && col < board::G.cols; }

bool ChainSearch::inBoard(int row, int col) const {
  return IsIndexValid(row, col) && row < _grid.rows() && col < _grid.cols();
}

bool ChainSearch::occupied(int row, int col) const { return _grid.Get(row, col) != nullptr; }

bool ChainSearch::InNewChain(int row, int col, BubbleType kind) const {
  if (kind == BubbleType::None || !inBoard(row, col) || _visited.marked(Index(row, col))) return false;
  const board::Bubble* bubble = _grid.Get(row, col);
  return bubble != nullptr && bubble->type() == kind;
}

void ChainSearch::GetChain(int row, int col, BubbleType kind, CellList& out) {
  _visited.ClearVisitedList();
  out.clear();
  out.emplace_back(row, col);
  if (inBoard(row, col)) _visited.mark(Index(row, col));
  // The result is the queue itself: cells leave a FIFO in the order they entered it.
  for (std::size_t head = 0; head < out.size(); ++head) {
    for (const Index n : board::Misc::GetNeighbours(out[head])) {
      if (!InNewChain(n.row, n.col, kind)) continue;
      _visited.mark(n);
      out.push_back(n);
    }
  }
}

bool ChainSearch::GetWithChain(int row, int col, CellList& out) {
  out.clear();
  if (!inBoard(row, col) || !occupied(row, col)) return false;
  GetChain(row, col, _grid.Get(row, col)->type(), out);
  return true;
}

void ChainSearch::GetUnlinked(CellList& out) {
  _visited.ClearVisitedList();
  out.clear();
  CellList& queue = _visited.queue();
  queue.clear();
  if (board::G.rows > 0 && _grid.rows() > 0) {
    for (int col = 0; col < board::G.cols; ++col) {
      if (!occupied(0, col)) continue;
      queue.emplace_back(0, col);
      _visited.mark(Index(0, col));
    }
  }
  for (std::size_t head = 0; head < queue.size(); ++head) {
    for (const Index n : board::Misc::GetNeighbours(queue[head])) {
      if (!inBoard(n.row, n.col) || _visited.marked(n) || !occupied(n.row, n.col)) continue;
      _visited.mark(n);
      queue.push_back(n);
    }
  }
  for (int row = 0; row < board::G.rows && row < _grid.rows(); ++row)
    for (int col = 0; col < board::G.cols; ++col)
      if (!_visited.marked(Index(row, col)) && occupied(row, col)) out.emplace_back(row, col);
}

}  // namespace rules
