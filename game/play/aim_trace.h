#pragma once

#include <optional>

#include "engine/core/vec.h"
#include "game/attempt/level_state.h"
#include "game/play/board_contact.h"
#include "game/play/parking_choice.h"

namespace play {

// The path the aim line shows: the flight's own steps, walls and contact test, run ahead of
// the shot from the firing slot up to where it would come to rest.
class AimTrace {
 public:
  AimTrace(attempt::LevelState& state, BoardContact& contact, ParkingChoice& cells)
      : state_(state), contact_(contact), cells_(cells) {}

  // Aim in degrees for a finger at world point `finger` over the firing slot `slot`, held to
  // [15, 165]; none when the finger is below the slot (the aim stays as it was).
  static std::optional<float> aimAngle(engine::Vec3 finger, engine::Vec3 slot);

  // One trace step from (x, y); false once the trace has ended (current_x/y is then the cell
  // where the shot would park). Uses the board of the contact's last refresh.
  bool getLineofsightPoint(float speed, float epsilon, float x, float y, float dx, float dy);

  // The whole trace for _shootingAngle from the slot: fills linearray_position with up to
  // linepoint_numner free steps (z = `z`), current_line_point with their number.
  void trace(engine::Vec3 slot, float z);

 private:
  attempt::LevelState& state_;
  BoardContact& contact_;
  ParkingChoice& cells_;
};

}  // namespace play
