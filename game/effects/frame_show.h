#pragma once

#include "engine/core/game_object.h"
#include "engine/render/sprite.h"

namespace effects {

// Shows a frame on the object's sprite renderer, or on its UI image when it lives on a canvas.
void showFrame(engine::GameObject& object, const engine::Sprite& frame);

}  // namespace effects
