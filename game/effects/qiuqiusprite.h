#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/sprite.h"
#include "game/board/bubble_type.h"

namespace effects {

// Colours an aim-line dot: its child "middleSprite" shows the dot of the shooter's colour.
class qiuqiusprite : public engine::Behaviour {
 public:
  std::vector<engine::Sprite> sprite_qiu;  // colours 1 to 6, then the neutral dot

  void ChangegameSprite(board::BubbleType type);

 private:
  static int getType(board::BubbleType type);
};

}  // namespace effects
