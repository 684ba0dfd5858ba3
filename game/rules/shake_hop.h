#pragma once

#include <functional>

#include "engine/core/vec.h"
#include "game/board/index.h"

namespace board {
class Bubble;
class BubbleGrid;
}  // namespace board

namespace rules {

// How a bounce hops: the first bubble of each row rises `firstHop` units, each next one
// `hopStep` less.
struct HopStrength {
  float firstHop;
  float hopStep;
};

// The walk both bounces share: the parked row and up to three rows above it, never row 0; each
// bubble within two columns of the parked one hops up and away from the parked column, then
// springs back, nearer rows further. A bubble whose last bounce is still running is stopped and
// springs back to `restingPlace(cell)` (in its parent's space) instead of where it was caught.
// `squeeze` starts the bubble's own scale pulse before it hops.
void hopAround(board::BubbleGrid& grid, board::Index index, HopStrength strength,
               const std::function<engine::Vec3(board::Bubble&, board::Index)>& restingPlace,
               const std::function<void(board::Bubble&)>& squeeze);

}  // namespace rules
