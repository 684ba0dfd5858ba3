#include "game/effects/maincamera.h"

#include "engine/core/engine.h"

namespace effects {

// The only axis a flat scene turns about is the one facing the player.
void maincamera::update() { transform().setLocalRotation(transform().localRotation() + engine().time().deltaTime()); }

}  // namespace effects
