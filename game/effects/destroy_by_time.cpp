/*
 * Hands the object to the engine's delayed destroy once, on start, with DesTime as the delay.
 */
#include "game/effects/destroy_by_time.h"

#include "engine/core/game_object.h"

namespace effects {

void destroyByTime::start() { engine::Destroy(gameObject(), DesTime); }

}  // namespace effects
