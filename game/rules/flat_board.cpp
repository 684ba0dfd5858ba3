/*
 * Keeps the parent object of the bubbles at the height of the field's top edge and hands all later
 * movement to BoardScroll. During the build the parent is aligned with the field and bubbles are
 * attached to it; starting play drops both far down and launches the opening scroll.
 */
#include "game/rules/flat_board.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/attempt/level_state.h"
#include "game/attempt/scroll_state.h"
#include "game/board/bubble.h"
#include "game/core/g.h"
#include "game/rules/board_scroll.h"

namespace rules {

namespace {

void moveToHeight(const engine::Ref<engine::GameObject>& object, float y) {
  if (engine::GameObject* o = object.get()) {
    engine::Vec3 p = o->transform().position();
    p.y = y;
    o->transform().setPosition(p);
  }
}

}  // namespace

void FlatBoard::placeField(board::LBRect& field) { moveToHeight(_scroll.ball_parent, field.top()); }

void FlatBoard::hold(board::Bubble& bubble, board::Index /*cell*/) {
  if (engine::GameObject* parent = _scroll.ball_parent.get()) bubble.transform().setParent(&parent->transform());
}

void FlatBoard::startPlay() {
  // Twenty row pitches down: the opening scroll lifts it into place.
  constexpr float r = core::G.radius;
  // The top becomes about -32.64r. Rect and parent must drop together, or cell positions would no
  // longer match the bubbles.
  _level._boundRect.setTop(2 * r + (r * -3.4641016f) * 10);
  moveToHeight(_scroll.ball_parent, _level._boundRect.top());
  // On a first scroll, input returns after about 4.6 s: 2 waiting, 2.5 sliding and 0.1 of margin.
  _owner.startRoutine(_boardScroll.resetLayer(2));
}

void FlatBoard::resolved(const VisitedList& visited) { _boardScroll.AfterPark(visited); }

}  // namespace rules
