#pragma once

#include "game/attempt/level_state.h"
#include "game/board/parking_state_info.h"
#include "game/play/board_contact.h"

namespace board {
class BubbleHost;
}

namespace play {

// What a flight step asks of the rest of the game.
class FlightEvents {
 public:
  virtual ~FlightEvents() = default;
  virtual void onRebound() = 0;  // the shot touched a side wall
};

struct FlightStepResult {
  board::ParkingStateInfo info;
  bool escaped = false;  // the shot left the part of the field that can catch it: discard it
};

// One fixed step of a fired bubble: 30 units along its direction, mirrored at the side walls,
// stopped by the ceiling or by contact with the board. No physics engine; the aim trace walks
// the same steps.
class Flight {
 public:
  // `rotal` is the controller as the rotating board needs it (cell markers); may be null
  // outside goal type 4. `events` may be null.
  Flight(attempt::LevelState& state, BoardContact& contact, board::BubbleHost* rotal, FlightEvents* events)
      : state_(state), contact_(contact), rotal_(rotal), events_(events) {}

  // From (x, y) with direction (dx, dy). Reads the board afresh.
  FlightStepResult IsFinalParkingIndex(float speed, float epsilon, float x, float y, float dx, float dy,
                                       bool playSound);

  // Back along the reversed direction, 2 units at a time, from (a, b) towards the step's start
  // (x, y), until out of contact. `store` keeps the last bubble touched in collider_ball.
  static void stepBack(BoardContact& contact, float& a, float& b, float x, float y, float dx, float dy, float epsilon,
                       bool store);

 private:
  board::Index parkingCell(float a, float b) const;

  attempt::LevelState& state_;
  BoardContact& contact_;
  board::BubbleHost* rotal_;
  FlightEvents* events_;
};

}  // namespace play
