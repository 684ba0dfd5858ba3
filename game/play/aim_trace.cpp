/*
 * Computes where a shot along the current angle would go. aimAngle() turns a finger position into
 * a clamped angle; trace() then repeats getLineofsightPoint() from the slot, each step handing
 * position and direction to the next through current_x, current_y, _dx and _dy in the shared
 * state. The walk ends at the ceiling or at the first contact.
 */
#include "game/play/aim_trace.h"

#include <algorithm>
#include <cmath>

#include "game/board/misc.h"
#include "game/core/g.h"
#include "game/play/flight.h"

namespace play {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;

// Every aim climbs at least 30 x sin 15 = 7.8 units a step, so a trace meets the ceiling long
// before this; the cap only guards against an angle set from outside the clamp.
constexpr int kMaxTraceSteps = 4000;

}  // namespace

std::optional<float> AimTrace::aimAngle(engine::Vec3 finger, engine::Vec3 slot) {
  // The negated comparison also turns away a height that is not a number.
  if (!(finger.y >= slot.y)) return std::nullopt;
  // A finger 100 right of and 100 above the slot gives 45; one level with it on the right gives 0,
  // which is raised to the minimum.
  const float angle = std::atan2(finger.y - slot.y, finger.x - slot.x) * kDegreesPerRadian;
  return std::clamp(angle, core::G.shootingMinAngle, 180 - core::G.shootingMinAngle);
}

bool AimTrace::getLineofsightPoint(float speed, float epsilon, float x, float y, float dx, float dy) {
  constexpr float r = core::G.radius;
  const board::LBRect& rect = state_._boundRect;
  float a = x + speed * dx;
  // A step past the wall is put back to one radius from it and only dx flips, so the climb is not
  // affected. isRight keeps the side of the latest bounce for the aim line.
  if (a < rect.left() + r) {
    state_.isRight = false;
    dx = -dx;
    a = rect.left() + r;
  }
  if (a > rect.right() - r) {
    a = rect.right() - r;
    state_.isRight = true;
    dx = -dx;
  }
  float c = y + speed * dy;
  bool free = true;
  if (c > rect.top() - r) {
    c = rect.top() - r;
    free = false;
  } else {
    free = !contact_.IsCollidingOthers2({a, c, 0}, epsilon);
  }
  if (!free) {
    board::Index idx = board::Misc::PositionToIndex(rect, {a, c, 0});
    // A contact point may fall in an occupied cell; stepBack() then adjusts it and the cell is
    // looked up again.
    if (cells_.isTaken(idx)) {
      Flight::stepBack(contact_, a, c, x, y, dx, dy, epsilon, false);
      idx = board::Misc::PositionToIndex(rect, {a, c, 0});
    }
    // Where the shot itself would end, the taken-cell rule included.
    const std::optional<ParkingSpot> spot = cells_.spotFor(idx, {a, c, 0});
    const engine::Vec3 end = spot ? spot->position : board::Misc::IndexToPosition(rect, idx, -1);
    a = end.x;
    c = end.y;
  }
  state_.current_x = a;
  state_.current_y = c;
  state_._dx = dx;
  state_._dy = dy;
  return free;
}

void AimTrace::trace(engine::Vec3 slot, float z) {
  const int keep = std::max(state_.linepoint_numner, 0);
  if (static_cast<int>(state_.linearray_position.size()) < keep)
    state_.linearray_position.resize(static_cast<std::size_t>(keep));
  state_._dx = std::cos(state_._shootingAngle * kRadiansPerDegree);
  state_._dy = std::sin(state_._shootingAngle * kRadiansPerDegree);
  state_.current_x = slot.x;
  state_.current_y = slot.y;
  state_.current_line_point = 0;
  contact_.refresh();
  for (int step = 0; step < kMaxTraceSteps; ++step) {
    if (!getLineofsightPoint(core::G.bubbleSpeed, state_.collisionEpsilon, state_.current_x, state_.current_y,
                             state_._dx, state_._dy))
      break;
    // Steps beyond the list's limit are still walked, because current_x and current_y must end at
    // the resting place; they are just not stored.
    if (state_.current_line_point < keep)
      state_.linearray_position[static_cast<std::size_t>(state_.current_line_point++)] = {state_.current_x,
                                                                                          state_.current_y, z};
  }
}

}  // namespace play
