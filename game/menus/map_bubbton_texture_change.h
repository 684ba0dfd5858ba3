#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace menus {

// The map's shared look and panels: the button pictures by goal type ([0] open, [1] locked),
// the walking figure, the level start and no-lives panels, the highest open level and every
// level's goal type. One per map; Instance points at it while the map is loaded.
class MapBubbtonTextureChange : public engine::Behaviour {
 public:
  using Pictures = std::array<engine::Sprite, 2>;

  static inline engine::Ref<MapBubbtonTextureChange> Instance;

  Pictures button_sprite_topball, button_sprite_saveanimation, button_sprite_time, button_sprite_rotation,
      button_sprite_drop;
  engine::Ref<engine::GameObject> dogBoard, planbg, planplay, noEnoughHeart, playStarEffectCon;
  int nextLevel = 0;  // highest level passed + 1
  std::vector<std::string> typelist;

  // Set as soon as the map is built, so buttons made in the same frame find it.
  void awake() override;

  // The pictures of a goal type 1 to 5; null for any other.
  const Pictures* picturesFor(int goalType) const;
  // The goal type of a level from "LevelType"; 0 when the line is missing or not a number.
  int goalTypeOf(int level) const;
};

}  // namespace menus
