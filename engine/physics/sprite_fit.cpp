/*
 * Reads the size of the sprite on an object's SpriteRenderer, giving nothing when the renderer or
 * its sprite is missing.
 */
#include "engine/physics/sprite_fit.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace engine::physics {

std::optional<Vec2> spriteSize(const GameObject& object) {
  const auto* renderer = object.getBehaviour<SpriteRenderer>();
  if (renderer == nullptr || !renderer->sprite()) return std::nullopt;
  const Vec2 size = renderer->sprite().size();
  if (size.x <= 0 && size.y <= 0) return std::nullopt;
  return size;
}

}  // namespace engine::physics
