#pragma once

namespace board {

// A cell address; row 0 is the top row.
struct Index {
  int row = 0;
  int col = 0;

  constexpr Index() = default;
  constexpr Index(int row, int col) : row(row), col(col) {}

  friend constexpr bool operator==(const Index&, const Index&) = default;
};

}  // namespace board
