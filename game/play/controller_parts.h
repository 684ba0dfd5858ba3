#pragma once

#include "engine/core/engine.h"
#include "engine/time/random.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_fields.h"
#include "game/play/aim_input.h"
#include "game/play/aim_line.h"
#include "game/play/aim_trace.h"
#include "game/play/board_contact.h"
#include "game/play/flight.h"
#include "game/play/level_start.h"
#include "game/play/parking_choice.h"
#include "game/play/shooter_queue.h"
#include "game/play/shot.h"
#include "game/play/shot_feedback.h"
#include "game/rules/board_scroll.h"
#include "game/rules/flat_board.h"
#include "game/rules/shot_resolver.h"
#include "game/rules/wheel_board.h"

namespace play {

class BubbleManager;

// The engine's random service as it is at each draw, so a service replaced later (a seeded or
// scripted one) is the one the queue draws from.
class EngineRandom : public engine::Random {
 public:
  int range(int min, int max) override;
  float range(float min, float max) override;
};

// Everything the board controller owns for a scene: the shared state and the pieces that work
// on it. Made once the controller is on its object, so the pieces can reach the engine.
class ControllerParts {
 public:
  ControllerParts(BubbleManager& owner, ShooterScene& slots, FlightEvents& events);

  // What this level's bubbles hang in: the wheel in goal type 4, the flat board otherwise.
  rules::BoardFrame& frame();

  attempt::LevelState level;
  attempt::ScrollState scroll;
  attempt::ResolveState resolve;
  attempt::PlayFields fields;
  EngineRandom random;

  BoardContact contact;
  ParkingChoice cells;
  Flight flight;
  AimTrace aim;
  ShooterQueue queue;
  rules::BoardScroll boardScroll;
  rules::ShotResolver resolver;
  rules::FlatBoard flat;
  rules::WheelBoard wheel;

  LevelStart levelStart;
  AimLine line;
  AimInput input;
  Shot shot;
  ShotFeedback feedback;
};

}  // namespace play
