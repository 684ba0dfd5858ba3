#pragma once

#include "game/rules/board_frame.h"

namespace engine {
class Behaviour;
}
namespace attempt {
struct LevelState;
struct ScrollState;
}  // namespace attempt

namespace rules {

class BoardScroll;

// The ordinary board: bubbles hang under ball_parent from row 0; it starts far below the field
// and scrolls up into place, and after every park it scrolls to its lowest hanging row.
class FlatBoard : public BoardFrame {
 public:
  FlatBoard(attempt::LevelState& level, attempt::ScrollState& scroll, BoardScroll& boardScroll,
            engine::Behaviour& owner)
      : _level(level), _scroll(scroll), _boardScroll(boardScroll), _owner(owner) {}

  void clear() override {}
  void placeField(board::LBRect& field) override;
  void addCell(board::Index, engine::Vec3) override {}
  void hold(board::Bubble& bubble, board::Index cell) override;
  void startPlay() override;
  void parked(board::Index, engine::Vec3) override {}
  void resolved(const VisitedList& visited) override;

 private:
  attempt::LevelState& _level;
  attempt::ScrollState& _scroll;
  BoardScroll& _boardScroll;
  engine::Behaviour& _owner;
};

}  // namespace rules
