/*
 * Converts between cell addresses and world points for two layouts. On the straight board
 * positions are computed from the field's rectangle, with odd rows shifted right by one radius and
 * rows sqrt(3) radii apart. On the rotating board they are read from the host's marker objects,
 * and a landing bubble gets the nearest free cell around the one it hit.
 */
#include "game/board/misc.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/bubble_host.h"
#include "game/core/g.h"

namespace board {
namespace {

constexpr float kRowPitchFactor = 1.7320508f;  // sqrt(3), as the boards were laid out with
constexpr float kHalfPitchFactor = 0.8660254f;

// The bit test also works for negative rows, where % 2 would give -1.
bool isOdd(int row) { return (row & 1) != 0; }

// floor() to int without the undefined cast of an out-of-range or NaN value.
int floorToInt(float v) {
  const float f = std::floor(v);
  // Written as a negation so that NaN, which fails every comparison, lands here too.
  if (!(f >= static_cast<float>(std::numeric_limits<int>::min())))
    return std::isnan(f) ? 0 : std::numeric_limits<int>::min();
  if (f >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(f);
}

}  // namespace

engine::Vec3 Misc::IndexToPosition(const LBRect& bounds, Index idx, float z) {
  constexpr float r = core::G.radius;
  const float s = isOdd(idx.row) ? 2 * r : r;
  const float x = bounds.left() + s + 2 * r * static_cast<float>(idx.col);
  const float y = bounds.bottom() + (bounds.height() - r - r * kRowPitchFactor * static_cast<float>(idx.row));
  return {x, y, z};
}

Index Misc::PositionToIndex(const LBRect& bounds, engine::Vec3 position) {
  constexpr float r = core::G.radius;
  // Half a row pitch is added so that cells split midway between centres: the centre of row 0
  // gives 0.5 and that of row 1 gives 1.5. Points above the top give a negative row.
  const int row =
      floorToInt((bounds.height() - r - (position.y - bounds.bottom()) + r * kHalfPitchFactor) / (r * kRowPitchFactor));
  float x = position.x - bounds.left();
  int col = 0;
  if (!isOdd(row)) {
    col = floorToInt(std::max(x, 0.0f) / (2 * r));
  } else {
    if (x < r) x = r;
    col = floorToInt((x - r) / (2 * r));
    // Odd rows never use their last column, so the highest here is cols - 2.
    if (col >= core::G.cols - 1) col = core::G.cols - 2;
  }
  return {row, col};
}

std::array<Index, 6> Misc::GetNeighbours(Index current) {
  const int row = current.row;
  const int col = current.col;
  // For (2, 3) the cells above and below are in columns 2 and 3, for (3, 3) in columns 3 and 4.
  // Results can lie outside the table, so check them before Get.
  const int shifted = col + (isOdd(row) ? 1 : 0);
  return {Index(row - 1, shifted - 1), Index(row - 1, shifted),     Index(row, col - 1),
          Index(row, col + 1),         Index(row + 1, shifted - 1), Index(row + 1, shifted)};
}

engine::Vec3 Misc::IndexToRotalPosition(Index idx, BubbleHost& bullemanage) {
  const engine::GameObject* square = bullemanage.GetSquare(idx.row, idx.col);
  if (square == nullptr) return {};
  const engine::Vec3 p = square->transform().position();
  return {p.x, p.y, 0};
}

Index Misc::PositionToRotalIndex2(const Bubble& collider_ball, engine::Vec3 position, BubbleHost& bullemanage) {
  const int R = collider_ball.row;
  const int C = collider_ball.col;
  const int p = isOdd(R) ? 1 : 0;
  const BubbleGrid& grid = bullemanage.bubbleGrid();
  auto isFree = [&](Index cell) { return grid.Get(cell) == nullptr; };
  auto distance = [&](Index cell) {
    const engine::Vec3 m = IndexToRotalPosition(cell, bullemanage);
    const float dx = position.x - m.x;
    const float dy = position.y - m.y;
    // Left squared, since only the order of distances matters.
    return dx * dx + dy * dy;
  };

  // Also the result when no neighbour tried is free.
  Index best(0, 0);
  float bestDistance = 100000000.0f;
  if (C >= 1 && isFree(Index(R, C - 1))) {
    best = Index(R, C - 1);
    bestDistance = distance(best);
  }
  auto consider = [&](Index cell) {
    if (!isFree(cell)) return;
    // On a tie the cell tried earlier wins.
    if (const float d = distance(cell); d < bestDistance) {
      best = cell;
      bestDistance = d;
    }
  };
  // Get throws outside the table, so each guard must come before its cell is tried. Odd rows end
  // one column earlier, hence 8 against 9.
  const bool rightGuard = C <= (isOdd(R) ? 8 : 9);
  if (rightGuard) consider(Index(R, C + 1));
  if (R <= 9 && C >= 1) consider(Index(R + 1, C - 1 + p));
  if (R <= 9 && rightGuard) consider(Index(R + 1, C + p));
  if (R >= 1 && C >= 1) consider(Index(R - 1, C - 1 + p));
  if (R >= 1 && rightGuard) consider(Index(R - 1, C + p));
  return best;
}

}  // namespace board
