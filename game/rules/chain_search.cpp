#include "game/rules/chain_search.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/g.h"

namespace rules {
namespace {

using board::BubbleType;
using board::Index;

// The six neighbours of Misc::GetNeighbours, in its order, as cell and slot offsets:
// upper left, upper right, left, right, lower left, lower right. Odd rows sit half a cell
// to the right, so their upper and lower pairs are one column further right.
struct Step {
  int dRow, dCol;
};
constexpr std::array<std::array<Step, 6>, 2> kSteps{{
    {{{-1, -1}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {1, 0}}},  // even row
    {{{-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, 0}, {1, 1}}},    // odd row
}};

std::array<std::ptrdiff_t, 6> slotSteps(const std::array<Step, 6>& steps, std::size_t stride) {
  std::array<std::ptrdiff_t, 6> slots{};
  for (std::size_t i = 0; i < 6; ++i)
    slots[i] = static_cast<std::ptrdiff_t>(steps[i].dRow) * static_cast<std::ptrdiff_t>(stride) + steps[i].dCol;
  return slots;
}

}  // namespace

bool IsIndexValid(int row, int col) { return row >= 0 && row < core::G.rows && col >= 0 && col < core::G.cols; }

bool ChainSearch::inBoard(int row, int col) const {
  return IsIndexValid(row, col) && row < _grid.rows() && col < _grid.cols();
}

void ChainSearch::clearMarks() {
  _visited.ClearVisitedList();
  if (_grid.rows() < _visited.rows()) _visited.blockFrom(_grid.rows());  // G.rows grew after the board was made
}

bool ChainSearch::InNewChain(int row, int col, BubbleType kind) const {
  if (kind == BubbleType::None || !inBoard(row, col) || _visited.marked(Index(row, col))) return false;
  const board::Bubble* bubble = _grid.Get(row, col);
  return bubble != nullptr && bubble->type() == kind;
}

void ChainSearch::GetChain(int row, int col, BubbleType kind, CellList& out) {
  clearMarks();
  out.clear();
  out.emplace_back(row, col);
  if (kind == BubbleType::None || !inBoard(row, col)) return;  // nothing can join
  _visited.mark(Index(row, col));
  std::uint8_t* cells = _visited.cells();
  const std::size_t stride = _visited.stride();
  const std::array<std::array<std::ptrdiff_t, 6>, 2> slots{slotSteps(kSteps[0], stride), slotSteps(kSteps[1], stride)};
  // The result is the queue itself: cells leave a FIFO in the order they entered it.
  for (std::size_t head = 0; head < out.size(); ++head) {
    const Index from = out[head];
    const std::size_t odd = static_cast<std::size_t>(from.row & 1);
    const std::ptrdiff_t base = static_cast<std::ptrdiff_t>(_visited.at(from));
    for (std::size_t i = 0; i < 6; ++i) {
      std::uint8_t& cell = cells[base + slots[odd][i]];
      if (cell != VisitedList::Free) continue;  // marked, turned down, or off the board
      const Index to(from.row + kSteps[odd][i].dRow, from.col + kSteps[odd][i].dCol);
      const board::Bubble* bubble = _grid.Get(to);
      if (bubble == nullptr || bubble->type() != kind) {
        cell = VisitedList::Seen;  // the kind cannot change during the search: no second look
        continue;
      }
      cell = VisitedList::Marked;
      out.push_back(to);
    }
  }
}

bool ChainSearch::GetWithChain(int row, int col, CellList& out) {
  out.clear();
  if (!inBoard(row, col) || _grid.Get(row, col) == nullptr) return false;
  GetChain(row, col, _grid.Get(row, col)->type(), out);
  return true;
}

static_assert(core::GState::cols <= 15, "a board row's cells are the bits of a 16-bit word");

// Row by row in bits rather than cell by cell: the bubbles hanging from row 0 are grown
// across whole rows at once, sweeping down and back up until a sweep adds nothing (a path
// that winds back up takes one more sweep per turn). The marks and the result are the same
// as a cell-by-cell walk from row 0.
void ChainSearch::GetUnlinked(CellList& out) {
  clearMarks();
  out.clear();
  const int rows = std::min(_visited.rows(), _grid.rows());
  const int cols = _visited.cols();
  std::vector<std::uint16_t>& occupied = _visited.occupiedRows();
  std::vector<std::uint16_t>& hanging = _visited.hangingRows();
  occupied.assign(static_cast<std::size_t>(std::max(rows, 0)), 0);
  hanging.assign(occupied.size(), 0);
  if (rows <= 0) return;
  for (int row = 0; row < rows; ++row) {
    std::uint16_t bits = 0;
    for (int col = 0; col < cols; ++col)
      if (_grid.Get(row, col) != nullptr) bits = static_cast<std::uint16_t>(bits | (1u << col));
    occupied[static_cast<std::size_t>(row)] = bits;
  }

  // Spreads `seed` along the runs of occupied cells of a row (left and right neighbours).
  auto spread = [](unsigned seed, unsigned occ) {
    seed &= occ;
    for (unsigned grown = (seed | seed << 1 | seed >> 1) & occ; grown != seed;
         grown = (seed | seed << 1 | seed >> 1) & occ)
      seed = grown;
    return seed;
  };
  // Cells of row `row` touching the cells `from` of the row above or below it: an even row's
  // cell c touches c - 1 and c there, an odd row's cell c touches c and c + 1.
  auto touching = [](int row, unsigned from) { return (row & 1) != 0 ? from | from >> 1 : from | from << 1; };
  auto grow = [&](int row, int next) {
    const std::size_t r = static_cast<std::size_t>(row);
    const unsigned now = spread(hanging[r] | touching(row, hanging[static_cast<std::size_t>(next)]), occupied[r]);
    if (now == hanging[r]) return false;
    hanging[r] = static_cast<std::uint16_t>(now);
    return true;
  };

  hanging[0] = static_cast<std::uint16_t>(spread(occupied[0], occupied[0]));
  for (bool changed = true; changed;) {
    changed = false;
    for (int row = 1; row < rows; ++row) changed |= grow(row, row - 1);
    for (int row = rows - 2; row >= 0; --row) changed |= grow(row, row + 1);
  }

  std::uint8_t* cells = _visited.cells();
  static_assert(VisitedList::Free == 0 && VisitedList::Marked == 1);
  for (int row = 0; row < rows; ++row) {
    const unsigned hang = hanging[static_cast<std::size_t>(row)];
    std::uint8_t* line = cells + _visited.at(Index(row, 0));
    for (int col = 0; col < cols; ++col) line[col] = static_cast<std::uint8_t>(hang >> col & 1u);  // no branch
    const unsigned loose = occupied[static_cast<std::size_t>(row)] & ~hang;
    if (loose == 0) continue;
    for (int col = 0; col < cols; ++col)
      if ((loose >> col & 1u) != 0) out.emplace_back(row, col);
  }
}

}  // namespace rules
