/*
 * The sprite renderer wins when an object has both; with neither, the call does nothing.
 */
#include "game/effects/frame_show.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace effects {

void showFrame(engine::GameObject& object, const engine::Sprite& frame) {
  if (auto* renderer = object.getBehaviour<engine::SpriteRenderer>()) renderer->setSprite(frame);
  else if (auto* image = object.getBehaviour<engine::Image>()) image->sprite = frame;
}

}  // namespace effects
