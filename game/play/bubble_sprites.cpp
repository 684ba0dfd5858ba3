/*
 * Turns bubble kinds and picture names into sprites by loading pictures by name.
 */
#include "game/play/bubble_sprites.h"

#include <string>

namespace play {

engine::Sprite getBubbleSprite(board::BubbleType kind) {
  const int n = board::toInt(kind);
  // Numbers in the gaps return an empty sprite without trying a load: 33 loads "_bubble_33", while
  // 7 loads nothing.
  const bool has =
      (n >= 1 && n <= 6) || (n >= 11 && n <= 14) || (n >= 21 && n <= 26) || (n >= 31 && n <= 40) || n == 51 || n == 52;
  if (!has) return {};
  return engine::Sprite::load("_bubble_" + std::to_string(n));
}

engine::Sprite crackedSnowSprite() { return engine::Sprite::load("_bubble_38_0"); }

std::vector<engine::Sprite> bubbleFrames(const std::vector<std::string>& names) {
  std::vector<engine::Sprite> frames;
  frames.reserve(names.size());
  for (const std::string& name : names) frames.push_back(engine::Sprite::load(name));
  return frames;
}

}  // namespace play
