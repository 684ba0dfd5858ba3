#pragma once

#include "engine/core/vec.h"
#include "game/board/bubble_type.h"
#include "game/board/index.h"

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
  // A new bubble of `kind` for `cell`, held by the board as a built one is: on the flat board
  // at `position` under ball_parent, on the wheel at the cell's marker, turning with it. Not
  // stored in the grid (the caller does that); null if it could not be made.
  virtual board::Bubble* makeBoardBubble(board::Index cell, engine::Vec3 position, board::BubbleType kind) = 0;
};

}  // namespace rules
