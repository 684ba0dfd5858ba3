#pragma once

#include "engine/core/vec.h"
#include "game/board/bubble_type.h"

namespace board {
class Bubble;
}

namespace rules {

// What the specials need of the play scene beyond the level state: pictures, the shot label
// and the bubble factory. The board controller implements it; tests fake it.
class PowerBubblesScene {
 public:
  virtual ~PowerBubblesScene() = default;

  // The bubble's sprite renderer shows getBubbleSprite(kind) (no sprite for a kind without one).
  // The kind itself is already set.
  virtual void showKind(board::Bubble& bubble, board::BubbleType kind) = 0;
  // Snow after its first hit: the sprite _bubble_38_0.
  virtual void showCrackedSnow(board::Bubble& bubble) = 0;
  // ShootBallNumber shows the shots left, in decimal.
  virtual void showShots(int shots) = 0;
  // GetOneBubbleAtPosition(position, kind), parented under ball_parent keeping its world
  // position. Not stored in the grid (the caller does that); null if it could not be made.
  virtual board::Bubble* makeBoardBubble(engine::Vec3 position, board::BubbleType kind) = 0;
};

}  // namespace rules
