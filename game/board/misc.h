#pragma once

#include <array>

#include "engine/core/vec.h"
#include "game/board/index.h"
#include "game/board/lb_rect.h"

namespace board {

class Bubble;
class BubbleHost;

// Board geometry: cell <-> world position on the honeycomb, and the neighbours of a cell.
// Odd rows sit half a cell (r) to the right and hold one cell less. All from G.radius.
struct Misc {
  // Centre of the cell; z is passed through.
  static engine::Vec3 IndexToPosition(const LBRect& bounds, Index idx, float z);
  // The cell under a point (z ignored). Rows are not clamped (above the top gives a negative
  // row); odd rows clamp to columns 0..9, even rows only on the left.
  static Index PositionToIndex(const LBRect& bounds, engine::Vec3 position);
  // Upper left, upper right, left, right, lower left, lower right; not range checked.
  static std::array<Index, 6> GetNeighbours(Index current);

  // Rotating board (goal type 4): cell positions are the markers' world positions.
  // The free neighbour cell of collider_ball nearest to position; (0, 0) if none is free.
  static Index PositionToRotalIndex2(const Bubble& collider_ball, engine::Vec3 position, BubbleHost& bullemanage);
  // The marker's world position with z = 0 (the origin if the cell has no marker).
  static engine::Vec3 IndexToRotalPosition(Index idx, BubbleHost& bullemanage);
};

}  // namespace board
