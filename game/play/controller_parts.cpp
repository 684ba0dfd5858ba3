#include "game/play/controller_parts.h"

#include "game/play/bubble_manager.h"

namespace play {

ControllerParts::ControllerParts(BubbleManager& owner, ShooterScene& slots, FlightEvents& events)
    : contact(level),
      cells(level, contact, &owner),
      flight(level, contact, &owner, &events),
      aim(level, contact, cells),
      queue(level, slots, random),
      boardScroll(level, scroll, owner),
      resolver(level, resolve, owner.clips, owner),
      levelStart(owner, *this),
      line(owner, *this),
      input(owner, *this),
      shot(owner, *this) {}

int EngineRandom::range(int min, int max) { return engine::Engine::current().random().range(min, max); }

float EngineRandom::range(float min, float max) { return engine::Engine::current().random().range(min, max); }

}  // namespace play
