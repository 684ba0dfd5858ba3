/*
 * Turns the wheel towards a target and pops the bubbles it carries out of the field. Rotate,
 * called at a park, stores the board and field and sets the target; update then eases towards it
 * frame by frame and tests the bubbles where they now are. The host found by start supplies
 * effects and follow-up drops; without one, bubbles still pop but nothing falls after them.
 */
#include "game/rules/rounded_level.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/rules/wheel_host.h"

namespace rules {

void RoundedLevel::start() {
  controller = engine().scenes().find("Controller");
  host_ = nullptr;
  if (engine::GameObject* c = controller.get()) host_ = dynamic_cast<engine::Behaviour*>(c->getBehaviour<WheelHost>());
}

WheelHost* RoundedLevel::bubble_manager() const { return dynamic_cast<WheelHost*>(host_.get()); }

WheelOrientation RoundedLevel::orientation() const {
  return WheelOrientation::fromDegrees(transform().localRotation());
}

void RoundedLevel::Rotate(engine::Vec3 _dir, engine::Vec3 _ballPos, const board::LBRect& temp_boundRect,
                          board::BubbleGrid& temp_grid) {
  _boundRect = temp_boundRect;
  _grid = &temp_grid;
  angle = turnFor(_dir, _ballPos, transform().position());
  // Counted from where the wheel stands now, not from the old target, so the rest of an unfinished
  // turn is dropped.
  newRot = orientation().thenClockwise(angle);
}

void RoundedLevel::Reset() {
  newRot = {};
  transform().setLocalRotation(0);
  angle = 0;
  _grid = nullptr;
}

bool RoundedLevel::outOfField(engine::Vec3 p, const board::LBRect& field) {
  constexpr float r = core::G.radius;
  // At the sides a bubble is out once its centre comes closer than a radius to the edge; above and
  // below, only when the centre passes top or its mirror image, -top.
  return p.x > field.right() - r || p.x < field.left() + r || p.y > field.top() || p.y < -field.top();
}

void RoundedLevel::update() {
  if (core::Commondata.current_game_type != core::GoalType::Rotating) return;
  turnTowardsTarget(engine().time().deltaTime());
  if (_grid) popOutOfField();
}

void RoundedLevel::turnTowardsTarget(float frameTime) {
  const float next = easedRotation(transform().localRotation(), newRot, frameTime);
  if (transform().localRotation() != next) transform().setLocalRotation(next);
}

void RoundedLevel::popOutOfField() {
  board::BubbleGrid& grid = *_grid;
  const int rows = std::min(core::G.rows, grid.rows());
  const int cols = std::min(core::G.cols, grid.cols());
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < cols; ++col) {
      board::Bubble* bubble = grid.Get(row, col);
      if (bubble == nullptr) continue;
      const engine::Vec3 p = bubble->transform().position();
      if (!outOfField(p)) continue;
      // The cell is emptied first so that dropUnlinkedRotate no longer finds this bubble in the
      // grid. That drop may empty cells the loop has yet to reach, which the null test then skips.
      grid.Remove({row, col});
      WheelHost* host = bubble_manager();
      if (host != nullptr) host->createEffect(core::G.effect_boom2, p);
      engine::Destroy(bubble->gameObject());
      if (host != nullptr) host->dropUnlinkedRotate();
    }
  }
}

}  // namespace rules
