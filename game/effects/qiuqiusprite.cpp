/*
 * Maps a bubble type to a slot in the sprite list: type 3 uses entry 2, and types outside 1 to 6
 * share entry 6.
 */
#include "game/effects/qiuqiusprite.h"

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"

namespace effects {

int qiuqiusprite::getType(board::BubbleType type) {
  const int kind = static_cast<int>(type);
  return kind >= 1 && kind <= 6 ? kind : 7;
}

void qiuqiusprite::ChangegameSprite(board::BubbleType type) {
  const auto entry = static_cast<std::size_t>(getType(type) - 1);
  // A list too short for the type leaves the dot's sprite as it was.
  if (entry >= sprite_qiu.size()) return;
  engine::GameObject* middle = gameObject().findChild("middleSprite");
  if (middle == nullptr) return;
  if (auto* renderer = middle->getBehaviour<engine::SpriteRenderer>()) renderer->setSprite(sprite_qiu[entry]);
}

}  // namespace effects
