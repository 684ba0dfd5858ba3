/*
 * Turns the marks of a hang search into a vertical slide of the whole board. The row count read
 * from the marks is compared with the one last scrolled to, and that difference sets both whether
 * a slide starts and how long it takes. The sequence closes input, waits, moves the field rect and
 * the parent object to one new top, then reopens input. Everything is shared through the scroll
 * state, so the marks must still be those of the latest hang search when the count is read.
 */
#include "game/rules/board_scroll.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "game/attempt/level_state.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/rules/visited_list.h"

namespace rules {

// The rules:: prefix is needed: unqualified, the name would find this member and not the free
// function.
void BoardScroll::GetMax_Cross(const VisitedList& visited) { _scroll.current_max_rows = rules::GetMax_Cross(visited); }

float BoardScroll::scrollDuration() const {
  // The flag is still set here because checkMove clears it only after the slide. Later scrolls go
  // by row difference: from 12 rows to 9 takes 0.6 s.
  if (_scroll.is_first_loader) return 2.5f;
  return static_cast<float>(std::abs(_scroll.last_row_count - _scroll.current_max_rows)) * 0.2f;
}

float BoardScroll::topFor(int rows) {
  const float r = core::G.radius;
  // One row pitch is r times the square root of 3. Counts of 5 and 8 give the same top, about
  // 15.86r.
  return 2 * r + r * 1.7320508f * static_cast<float>(std::max(rows, show_rows));
}

engine::Routine BoardScroll::resetLayer(float w) {
  _scroll.ball_is_move = false;
  co_await engine::Wait(w);
  const float d = scrollDuration();
  const float top = topFor(_scroll.current_max_rows);
  // The rect jumps to its final top at once while the parent object glides there, so cell
  // positions computed during the slide are already those of its end.
  _level._boundRect.setTop(top);
  if (engine::GameObject* parent = _scroll.ball_parent.get())
    engine::moveTo(*parent, {.y = top, .time = d, .easetype = "easeOutQuad"});
  // Must follow scrollDuration, which needs the old count to measure the travel.
  _scroll.last_row_count = _scroll.current_max_rows;
  // Awaited rather than started on its own so its wait counts from the slide's exact start.
  co_await checkMove(d + 0.1f);
}

engine::Routine BoardScroll::checkMove(float t) {
  co_await engine::Wait(t);
  if (core::Commondata.current_game_type == core::GoalType::Monster)
    if (engine::GameObject* area = _scroll.monstercollider.get()) area->setActive(true);
  if (_scroll.is_first_loader) {
    _scroll.is_first_loader = false;
    for (const engine::Ref<board::Bubble>& bubble : _scroll.ball_54_list)
      if (bubble) engine::ensureRigidbody(bubble->gameObject()).setKinematic(false);
  }
  _scroll.ball_is_move = true;
}

void BoardScroll::resetTop() {
  if (core::Commondata.current_game_type != core::GoalType::TopRow || _level._grid == nullptr) return;
  const int markers = std::min(static_cast<int>(_scroll.top_nume.size()), core::G.cols);
  for (int i = 0; i < markers; ++i) {
    engine::GameObject* marker = _scroll.top_nume[static_cast<std::size_t>(i)].get();
    if (marker == nullptr) continue;
    // A hidden marker is still positioned, so it is in place when its cell empties.
    marker->setActive(_level._grid->Get(0, i) == nullptr);
    marker->transform().setPosition(board::Misc::IndexToPosition(_level._boundRect, {0, i}, -1));
  }
}

void BoardScroll::AfterPark(const VisitedList& visited) {
  if (core::Commondata.current_game_type == core::GoalType::Rotating) return;
  GetMax_Cross(visited);
  if (_scroll.current_max_rows != _scroll.last_row_count) _owner.startRoutine(resetLayer(0.2f));
  resetTop();
}

}  // namespace rules
