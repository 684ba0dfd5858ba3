#include "game/play/parking_choice.h"

#include <algorithm>

#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace play {

namespace {

bool rotating() { return core::Commondata.current_game_type == core::GoalType::Rotating; }

// Squared distance from p to the segment a-b.
float sqrDistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 ab = b - a;
  const float len2 = ab.sqrLength();
  const float t = len2 > 0 ? std::clamp((p - a).dot(ab) / len2, 0.0f, 1.0f) : 0.0f;
  return (a + ab * t - p).sqrLength();
}

}  // namespace

bool ParkingChoice::IsIndexValid(board::Index idx) {
  const int lastCol = (idx.row & 1) != 0 ? core::G.cols - 2 : core::G.cols - 1;
  return idx.row >= 0 && idx.row < core::G.rows && idx.col >= 0 && idx.col <= lastCol;
}

bool ParkingChoice::isTaken(board::Index idx) const {
  if (!IsIndexValid(idx) || state_._grid == nullptr) return true;
  // The table may be older than a change of G.rows; its own size is the limit.
  if (idx.row >= state_._grid->rows()) return true;
  return state_._grid->Get(idx) != nullptr;
}

engine::Vec3 ParkingChoice::cellPosition(board::Index idx) const {
  if (rotating() && rotal_ != nullptr) return board::Misc::IndexToRotalPosition(idx, *rotal_);
  return board::Misc::IndexToPosition(state_._boundRect, idx, -1);
}

// A straight run to the cell that touches no new bubble and does not push into one it already
// touches; it may slide away from those.
bool ParkingChoice::reachable(engine::Vec3 from, engine::Vec3 to) const {
  const float reach = 2 * core::G.radius * state_.collisionEpsilon;
  const engine::Vec2 p = from.xy();
  const engine::Vec2 way = to.xy() - p;
  for (const BoardContact::Entry& e : contact_.scanned()) {
    const engine::Vec2 centre(e.x, e.y);
    if ((p - centre).sqrLength() <= reach * reach) {
      if (way.dot(p - centre) < 0) return false;
    } else if (sqrDistanceToSegment(centre, p, to.xy()) <= reach * reach) {
      return false;
    }
  }
  return true;
}

std::optional<ParkingSpot> ParkingChoice::spotFor(board::Index idx, engine::Vec3 from) const {
  if (!isTaken(idx)) return ParkingSpot{idx, cellPosition(idx)};
  std::optional<ParkingSpot> best;
  float bestDistance = 0;
  for (board::Index n : board::Misc::GetNeighbours(idx)) {
    if (isTaken(n)) continue;
    const engine::Vec3 p = cellPosition(n);
    if (!reachable(from, p)) continue;
    const float d = (p.xy() - from.xy()).sqrLength();
    if (!best || d < bestDistance) {  // ties keep the earlier neighbour
      best = ParkingSpot{n, p};
      bestDistance = d;
    }
  }
  return best;
}

std::optional<ParkingSpot> ParkingChoice::choose(engine::Vec3 currentPosition) {
  contact_.refresh();
  const board::Index idx =
      rotating() ? state_.park_index : board::Misc::PositionToIndex(state_._boundRect, currentPosition);
  return spotFor(idx, currentPosition);
}

}  // namespace play
