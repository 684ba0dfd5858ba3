#pragma once

namespace engine {
class GameObject;
}

namespace board {

class BubbleGrid;

// What the board model needs from the level's board controller (the behaviour on
// "Controller", which derives from this as well as from engine::Behaviour).
class BubbleHost {
 public:
  virtual ~BubbleHost() = default;

  virtual BubbleGrid& bubbleGrid() = 0;
  // Rotating board: the marker of a cell, null if it has none.
  virtual engine::GameObject* GetSquare(int row, int col) = 0;
};

}  // namespace board
