/*
 * Wires the controller's state and working pieces together and picks the board frame for the
 * current goal type. The pieces share the same state structs by reference, so a change made by one
 * is seen by the others at once.
 */
#include "game/play/controller_parts.h"

#include "game/core/commondata.h"
#include "game/play/bubble_manager.h"

namespace play {

// Members are built in their declaration order, whatever the order of this list. The state structs
// and `random` are declared first, so the references handed out here point at finished objects.
ControllerParts::ControllerParts(BubbleManager& owner, ShooterScene& slots, FlightEvents& events)
    : contact(level),
      cells(level, contact, &owner),
      flight(level, contact, &owner, &events),
      aim(level, contact, cells),
      queue(level, slots, random),
      boardScroll(level, scroll, owner),
      resolver(level, resolve, owner.clips, owner),
      flat(level, scroll, boardScroll, owner),
      wheel(level, scroll, fields, owner, owner.markerTemplate, owner.shoot_point),
      levelStart(owner, *this, slots),
      line(owner, *this, slots),
      input(owner, *this),
      shot(owner, *this, slots),
      feedback(resolve.report, owner.clips) {}

// Decided anew at each call, so a caller should ask again after a level load.
rules::BoardFrame& ControllerParts::frame() {
  if (core::Commondata.current_game_type == core::GoalType::Rotating) return wheel;
  return flat;
}

int EngineRandom::range(int min, int max) { return engine::Engine::current().random().range(min, max); }

float EngineRandom::range(float min, float max) { return engine::Engine::current().random().range(min, max); }

}  // namespace play
