#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "game/board/lb_rect.h"
#include "game/rules/wheel_turn.h"

namespace engine {
class GameObject;
}
namespace board {
class BubbleGrid;
}

namespace rules {

class WheelHost;

// The turning board of goal type 4, the behaviour on "-Meshes" (the cell markers and the
// bubbles' parent "-Ball" are below it; the core stays put at the pivot). Every park pushes the
// wheel round a little; it eases there frame by frame, and a bubble it turns out of the field
// pops without scoring, taking down whatever hung only from it.
class RoundedLevel : public engine::Behaviour {
 public:
  float angle = 0;                             // the last turn step, degrees clockwise
  WheelOrientation newRot;                     // where the wheel is turning to
  board::LBRect _boundRect;                    // the play field, from the first park on
  engine::Ref<board::BubbleGrid> _grid;        // the board, from the first park on; none before
  engine::Ref<engine::GameObject> controller;  // "Controller", found at start-up

  // The board controller, or null when the scene has none.
  WheelHost* bubble_manager() const;

  // A bubble parked at `_ballPos`, shot from `_dir` (the shooting point): sets the next turn.
  void Rotate(engine::Vec3 _dir, engine::Vec3 _ballPos, const board::LBRect& temp_boundRect,
              board::BubbleGrid& temp_grid);
  // Upright again, with no turn to come and no board until the next park.
  void Reset();

  // The wheel's orientation now.
  WheelOrientation orientation() const;
  // A bubble at this world point has turned out of the field.
  bool outOfField(engine::Vec3 p) const { return outOfField(p, _boundRect); }
  static bool outOfField(engine::Vec3 p, const board::LBRect& field);

  void start() override;
  void update() override;

 private:
  void turnTowardsTarget(float frameTime);
  void popOutOfField();

  engine::Ref<engine::Behaviour> host_;
};

}  // namespace rules
