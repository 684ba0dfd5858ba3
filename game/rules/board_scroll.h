#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/attempt/scroll_state.h"

namespace engine {
class GameObject;
}
namespace board {
class Bubble;
}
namespace attempt {
struct LevelState;
struct ResolveState;
struct ScrollState;
}  // namespace attempt

namespace rules {

class VisitedList;

// Slides the board after a shot so its lowest hanging row sits at a fixed height, and keeps
// the top-row markers in place. Input stays off from the start of a scroll to its end.
// The timed sequences are started on `owner` (the board controller) and end with it.
class BoardScroll {
 public:
  static constexpr int show_rows = 8;  // the field never shows fewer rows than this

  BoardScroll(attempt::LevelState& level, attempt::ScrollState& scroll, engine::Behaviour& owner)
      : _level(level), _scroll(scroll), _owner(owner) {}

  // current_max_rows from the marks of the last hang search.
  void GetMax_Cross(const VisitedList& visited);
  // Wait w seconds, then slide the board to current_max_rows; 2.5 s for the first scroll,
  // else 0.2 s per row of travel. Input comes back 0.1 s after the slide ends.
  engine::Routine resetLayer(float w);
  // Waits t seconds, then ends a scroll: the first one releases goal type 5's monster side.
  engine::Routine checkMove(float t);
  // Goal type 2: each marker shown exactly over an empty cell of row 0 and placed on it.
  void resetTop();

  // The park's step after the hang search, outside goal type 4: GetMax_Cross, resetLayer(0.2)
  // when the lowest row changed, then resetTop.
  void AfterPark(const VisitedList& visited);

  // Slide time of the scroll about to run.
  float scrollDuration() const;
  // The field's top for a board down to `rows` (at least show_rows): that row's centre at y = r.
  static float topFor(int rows);

 private:
  attempt::LevelState& _level;
  attempt::ScrollState& _scroll;
  engine::Behaviour& _owner;
};

}  // namespace rules
