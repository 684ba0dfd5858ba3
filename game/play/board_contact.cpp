/*
 * Tells whether a point touches a bubble on the board. refresh() copies the positions of the
 * lowest rows, and the tests compare against that copy alone, so both the results and the kept
 * Bubble pointers are only as current as the last refresh().
 */
#include "game/play/board_contact.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/g.h"

namespace play {

namespace {
constexpr int kScannedRows = 13;
}

void BoardContact::refresh() {
  // Cleared before the early returns, so without a grid or bubbles the tests find nothing.
  scanned_.clear();
  escapeHeight_.reset();
  if (state_._grid == nullptr) return;
  const board::BubbleGrid& grid = *state_._grid;
  const int deepest = grid.MaxRow();
  if (deepest < 0) return;
  // With the deepest row at 20 the scan covers 20 up to 8, which is 13 rows; with 5 it stops at
  // row 0.
  const int shallowest = std::max(deepest - (kScannedRows - 1), 0);
  for (int row = deepest; row >= shallowest; --row) {
    for (int col = 0; col < core::G.cols; ++col) {
      board::Bubble* bubble = grid.Get(row, col);
      if (bubble == nullptr) continue;
      const engine::Vec3 p = bubble->transform().position();
      scanned_.push_back({bubble, p.x, p.y});
      if (row == shallowest && !escapeHeight_) escapeHeight_ = p.y;
    }
  }
}

bool BoardContact::IsCloseEnough(engine::Vec3 pos1, engine::Vec3 pos2, float collisionEpsilon) {
  // Squares are compared, which saves the root; a distance of exactly reach counts as contact.
  const float reach = 2 * core::G.radius * collisionEpsilon;
  const float dx = pos1.x - pos2.x;
  const float dy = pos1.y - pos2.y;
  return dx * dx + dy * dy <= reach * reach;
}

const BoardContact::Entry* BoardContact::firstContact(engine::Vec3 shooterPosition, float epsilon) const {
  for (const Entry& e : scanned_)
    if (IsCloseEnough(shooterPosition, {e.x, e.y, 0}, epsilon)) return &e;
  return nullptr;
}

bool BoardContact::IsCollidingOthers(engine::Vec3 shooterPosition, float epsilon) {
  const Entry* hit = firstContact(shooterPosition, epsilon);
  if (hit == nullptr) return false;
  state_.collider_ball = hit->bubble;
  return true;
}

bool BoardContact::IsCollidingOthers2(engine::Vec3 shooterPosition, float epsilon) const {
  return firstContact(shooterPosition, epsilon) != nullptr;
}

}  // namespace play
