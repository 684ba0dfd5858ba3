#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "game/board/index.h"
#include "game/board/lb_rect.h"

namespace board {
class Bubble;
class BubbleGrid;
}  // namespace board

namespace attempt {

// The level attempt's shared state, owned by the board controller and worked on by the aim
// trace, the flight and the parking choice. Plain data: the pieces that use it keep no copy.
struct LevelState {
  board::BubbleGrid* _grid = nullptr;  // the board on the controller's own object
  board::LBRect _boundRect;            // the play field; scrolling moves its top

  float _shootingAngle = 90;  // degrees, 90 straight up
  float _dx = 0;              // flight or trace direction; components flip at walls
  float _dy = 0;
  float collisionEpsilon = 0.82f;  // contact at 2r x this

  // Aim trace.
  float current_x = 0;
  float current_y = 0;
  int linepoint_numner = 25;                     // dots, and trace points kept
  std::vector<engine::Vec3> linearray_position;  // the free trace steps, first current_line_point used
  int current_line_point = 0;
  bool isRight = false;  // the last wall the trace touched was the right one

  // Flight.
  engine::Ref<board::Bubble> collider_ball;  // last board bubble found in contact
  board::Index park_index;                   // rotating board: the cell chosen in flight

  // Shooter queue.
  engine::Ref<board::Bubble> _shooter;  // firing slot, then the flying and the parked bubble
  engine::Ref<board::Bubble> _next;     // waiting slot
  int bubble_tag = 0;                   // the kind a booster replaced, given back on cancel
  bool isLineTouch = false;             // aiming is open
  bool _fired = false;                  // a bubble is in flight
  bool _firedJudge = false;
  bool iswinorlose = false;  // the outcome is decided: no more loading
};

}  // namespace attempt
