/*
 * The tweener's end message switches the object off without destroying it.
 */
#include "game/effects/model_time.h"

#include "engine/core/game_object.h"

namespace effects {

void ModelTime::awake() {
  on("TweenScalcomplete", [this] { gameObject().setActive(false); });
}

}  // namespace effects
