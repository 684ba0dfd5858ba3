#pragma once

#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "game/attempt/level_state.h"

namespace board {
class Bubble;
}

namespace play {

// The contact test of a flying bubble (and of the aim trace) against the board: the deepest 13
// occupied rows, scanned deepest row first and left to right; the first bubble closer than
// 2r x epsilon wins, not the nearest. Positions are read once per refresh() so that a whole
// trace or flight step sees one board and pays for one walk over the grid.
class BoardContact {
 public:
  struct Entry {
    board::Bubble* bubble;
    float x;
    float y;
  };

  explicit BoardContact(attempt::LevelState& state) : state_(state) {}

  // Re-reads the scanned rows; call whenever the board may have changed since the last one.
  void refresh();

  static bool IsCloseEnough(engine::Vec3 pos1, engine::Vec3 pos2, float collisionEpsilon);
  // In contact with a board bubble; the first in scan order becomes collider_ball.
  bool IsCollidingOthers(engine::Vec3 shooterPosition, float epsilon);
  // The same test, storing nothing.
  bool IsCollidingOthers2(engine::Vec3 shooterPosition, float epsilon) const;
  const Entry* firstContact(engine::Vec3 shooterPosition, float epsilon) const;

  // World y of the leftmost bubble of the shallowest scanned row: a shot at or above it has
  // slipped past every bubble the test looks at. None on an empty board.
  std::optional<float> escapeHeight() const { return escapeHeight_; }
  // The scanned bubbles in scan order.
  const std::vector<Entry>& scanned() const { return scanned_; }

 private:
  attempt::LevelState& state_;
  std::vector<Entry> scanned_;
  std::optional<float> escapeHeight_;
};

}  // namespace play
