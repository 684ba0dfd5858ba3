#pragma once

#include "engine/core/vec.h"
#include "game/board/index.h"
#include "game/board/lb_rect.h"

namespace board {
class Bubble;
}

namespace rules {

class VisitedList;

// What a level's bubbles hang in: the flat board that scrolls up into place, or the wheel that
// turns about its core. The level build and the park work through it without asking which.
class BoardFrame {
 public:
  virtual ~BoardFrame() = default;

  // Level build, once the field is made: the frame takes its place, and the field fits it.
  virtual void placeField(board::LBRect& field) = 0;
  // Level build, before any bubble is made: what the last build left goes.
  virtual void clear() = 0;
  // Level build: every cell of the table in turn, occupied or not, at its position.
  virtual void addCell(board::Index cell, engine::Vec3 position) = 0;
  // A bubble joins the board in `cell`, built from the level file or parked by a shot.
  virtual void hold(board::Bubble& bubble, board::Index cell) = 0;
  // Level build done: the board comes into play.
  virtual void startPlay() = 0;
  // A shot has parked in `cell` at `position` and is held; its resolution comes next.
  virtual void parked(board::Index cell, engine::Vec3 position) = 0;
  // The park's resolution is over; `visited` holds the marks of its hang search.
  virtual void resolved(const VisitedList& visited) = 0;
};

}  // namespace rules
