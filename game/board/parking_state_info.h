#pragma once

namespace board {

// Result of one flight step of a fired bubble.
struct ParkingStateInfo {
  bool final = false;  // the bubble must park now, at (x, y)
  float x = 0;
  float y = 0;
  float dx = 0;  // direction after this step, wall rebounds applied
  float dy = 0;

  constexpr ParkingStateInfo() = default;
  constexpr ParkingStateInfo(bool isFinal, float atX, float atY, float dirX, float dirY)
      : final(isFinal), x(atX), y(atY), dx(dirX), dy(dirY) {}
};

}  // namespace board
