#pragma once

#include <array>
#include <cstdlib>
#include <vector>

namespace levelgen {

// Cells are addressed by row and u = 2 * column + (row odd): the x position in
// half cells. Odd rows sit half a cell to the right, so u has the row's parity,
// and the board's mirror line is u = 10 in every row.
constexpr int kCols = 11;
constexpr int kSpan = 21;
constexpr int kMid = 10;

struct Cell {
  int row = 0;
  int u = 0;
  bool operator==(const Cell&) const = default;
};

constexpr int columnOf(Cell c) { return (c.u - (c.row & 1)) / 2; }
constexpr Cell cellAt(int row, int column) { return {row, 2 * column + (row & 1)}; }
constexpr Cell mirror(Cell c) { return {c.row, 2 * kMid - c.u}; }
constexpr bool onLeftHalf(Cell c) { return c.u <= kMid; }

inline std::array<Cell, 6> neighbours(Cell c) {
  return {{{c.row - 1, c.u - 1},
           {c.row - 1, c.u + 1},
           {c.row, c.u - 2},
           {c.row, c.u + 2},
           {c.row + 1, c.u - 1},
           {c.row + 1, c.u + 1}}};
}

// Steps on the honeycomb between two cells.
inline int hexDistance(Cell a, Cell b) {
  const int dr = std::abs(a.row - b.row);
  const int du = std::abs(a.u - b.u);
  return dr + (du > dr ? (du - dr) / 2 : 0);
}

// A value per cell of a board with `rows` rows; cells off the board read as `outside`.
template <typename T>
class Grid {
 public:
  Grid(int rows, T fill) : rows_(rows), values_(static_cast<std::size_t>(rows * kSpan), fill) {}

  int rows() const { return rows_; }

  bool contains(Cell c) const {
    return c.row >= 0 && c.row < rows_ && c.u >= 0 && c.u < kSpan && ((c.u - c.row) & 1) == 0;
  }

  T get(Cell c, T outside = T{}) const { return contains(c) ? values_[index(c)] : outside; }
  void set(Cell c, T v) {
    if (contains(c)) values_[index(c)] = v;
  }

  // Every cell of the board, top row first, left to right.
  std::vector<Cell> cells() const {
    std::vector<Cell> all;
    for (int r = 0; r < rows_; ++r) {
      for (int u = r & 1; u < kSpan; u += 2) all.push_back({r, u});
    }
    return all;
  }

 private:
  std::size_t index(Cell c) const { return static_cast<std::size_t>(c.row * kSpan + c.u); }
  int rows_;
  std::vector<T> values_;
};

using Mask = Grid<char>;

}  // namespace levelgen
