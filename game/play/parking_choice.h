#pragma once

#include <optional>

#include "engine/core/vec.h"
#include "game/attempt/level_state.h"
#include "game/board/index.h"
#include "game/play/board_contact.h"

namespace board {
class BubbleHost;
}

namespace play {

struct ParkingSpot {
  board::Index idx;
  engine::Vec3 position;  // cell centre (the marker on the rotating board)
};

// Where a shot that has come to rest goes: the cell under it (on the rotating board the cell
// chosen in flight). When that cell is taken or off the board, the nearest free neighbour
// the shot could get to without crossing another bubble; with none, the shot has nowhere to go
// and is discarded like an escaped one.
class ParkingChoice {
 public:
  // `rotal` answers the cell markers of the rotating board; it may be null otherwise.
  ParkingChoice(attempt::LevelState& state, BoardContact& contact, board::BubbleHost* rotal)
      : state_(state), contact_(contact), rotal_(rotal) {}

  // For the position a final flight step returned. Reads the board afresh.
  std::optional<ParkingSpot> choose(engine::Vec3 currentPosition);
  // The spot for cell idx for a shot at `from`, using the board of the contact's last refresh.
  std::optional<ParkingSpot> spotFor(board::Index idx, engine::Vec3 from) const;

  // A cell of the board table: rows 0 to G.rows - 1, columns 0 to 10 (0 to 9 in odd rows).
  static bool IsIndexValid(board::Index idx);
  bool isTaken(board::Index idx) const;  // occupied, or not a cell at all
  engine::Vec3 cellPosition(board::Index idx) const;

 private:
  bool reachable(engine::Vec3 from, engine::Vec3 to) const;

  attempt::LevelState& state_;
  BoardContact& contact_;
  board::BubbleHost* rotal_;
};

}  // namespace play
