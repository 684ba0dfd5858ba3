/*
 * Ties the object's life to its tween through the "complete" message.
 */
#include "game/effects/topmodel.h"

#include "engine/core/game_object.h"

namespace effects {

void Topmodel::awake() {
  on("complete", [this] { engine::Destroy(gameObject()); });
}

}  // namespace effects
