#pragma once

#include <memory>

#include "engine/core/vec.h"
#include "game/board/bubble_type.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace board {

class BubbleGrid;

// What the board model needs from the level's board controller, the behaviour on the object
// "Controller", which derives from this beside engine::Behaviour.
class BubbleHost {
 public:
  virtual ~BubbleHost() = default;

  virtual BubbleGrid& bubbleGrid() = 0;
  // Rotating board: the marker object of a cell, null if the cell has none.
  virtual engine::GameObject* GetSquare(int row, int col) = 0;
  // The burst effect and sound of a kind at a world point.
  virtual void AddBullBoomEffect(BubbleType kind, float x, float y, float z) = 0;
  // A copy of the floating score text template at a world point, showing fraction_num.
  virtual void spawnFraction(engine::Vec3 position, int fraction_num) = 0;
  // The clip of a bonus bubble thrown at the end of a won level.
  virtual std::shared_ptr<engine::AudioClip> shooter_ball_sound() = 0;
};

}  // namespace board
