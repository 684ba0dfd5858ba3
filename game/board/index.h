#pragma once

namespace board {

// A cell address; row 0 is the top row.
struct Index {
  int row = 0;
  int col = 0;

  constexpr Index() = default;
  constexpr Index(int r, int c) : row(r), col(c) {}

  friend constexpr bool operator==(const Index&, const Index&) = default;
};

}  // namespace board
