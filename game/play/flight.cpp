#include "game/play/flight.h"

#include <cmath>

#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/play/parking_choice.h"

namespace play {

namespace {

// Back-off steps are 2 units; landing within a hundredth of the start counts as arriving.
bool approximately(float a, float b) { return std::fabs(a - b) < 0.01f; }

// A step back past a wall never arrives at its start; it still ends once out of contact, long
// before this many steps (2000 units) on any board.
constexpr int kMaxStepsBack = 1000;

}  // namespace

void Flight::stepBack(BoardContact& contact, float& a, float& b, float x, float y, float dx, float dy, float epsilon,
                      bool store) {
  for (int i = 0; i < kMaxStepsBack && !(approximately(a, x) && approximately(b, y)); ++i) {
    a -= 2 * dx;
    b -= 2 * dy;
    const bool touching =
        store ? contact.IsCollidingOthers({a, b, 0}, epsilon) : contact.IsCollidingOthers2({a, b, 0}, epsilon);
    if (!touching) break;
  }
}

board::Index Flight::parkingCell(float a, float b) const {
  if (core::Commondata.current_game_type == core::GoalType::Rotating && rotal_ != nullptr && state_.collider_ball)
    return board::Misc::PositionToRotalIndex2(*state_.collider_ball, {a, b, 0}, *rotal_);
  return board::Misc::PositionToIndex(state_._boundRect, {a, b, 0});
}

FlightStepResult Flight::IsFinalParkingIndex(float speed, float epsilon, float x, float y, float dx, float dy,
                                             bool playSound) {
  constexpr float r = core::G.radius;
  const board::LBRect& rect = state_._boundRect;
  const bool rotating = core::Commondata.current_game_type == core::GoalType::Rotating;
  auto rebound = [&] {
    if (playSound && events_ != nullptr) events_->onRebound();
  };

  float a = x + speed * dx;
  if (a < rect.left() + r) {
    dx = -dx;
    a = rect.left() + r;
    rebound();
  }
  if (a > rect.right() - r) {
    a = rect.right() - r;
    dx = -dx;
    rebound();
  }
  float b = y + speed * dy;
  if (rotating && b > rect.top()) dy = -dy;  // the wheel has a bouncing ceiling
  const board::ParkingStateInfo flying(false, a, b, dx, dy);
  // Only a shot on its way back down is lost below the wheel: shots leave the cannon lower
  // than that, and one still climbing must not vanish there.
  if (rotating && dy < 0 && b < rect.bottom() - 8 * r) return {flying, true};

  bool ceiling = false;
  if (!rotating && b > rect.top() - r) {
    b = rect.top() - r;
    ceiling = true;
  }

  contact_.refresh();
  const std::optional<float> escapeY = rotating ? std::optional<float>(24 * r) : contact_.escapeHeight();
  if (escapeY && y >= *escapeY) return {board::ParkingStateInfo(false, a, b, dx, dy), true};

  if (!ceiling && !contact_.IsCollidingOthers({a, b, 0}, epsilon))
    return {board::ParkingStateInfo(false, a, b, dx, dy)};

  ParkingChoice cells(state_, contact_, rotal_);
  board::Index idx = parkingCell(a, b);
  if (cells.isTaken(idx)) {
    stepBack(contact_, a, b, x, y, dx, dy, epsilon, true);
    idx = parkingCell(a, b);
    // Still taken: keep the real position, the parking choice needs it to find a way out.
    if (!cells.isTaken(idx)) {
      const engine::Vec3 centre = board::Misc::IndexToPosition(rect, idx, -1);
      a = centre.x;
      b = centre.y;
    }
  }
  if (rotating) {
    state_.park_index = idx;
    if (!cells.isTaken(idx)) {
      const engine::Vec3 marker = cells.cellPosition(idx);
      a = marker.x;
      b = marker.y;
    }
  }
  return {board::ParkingStateInfo(true, a, b, dx, dy)};
}

}  // namespace play
