/*
 * Copies the progress and the list of level types once, in awake(), and then answers lookups from
 * those copies. LevelGoalIcon reaches it through Instance.
 */
#include "game/menus/map_bubbton_texture_change.h"

#include <charconv>

#include "game/core/goal_type.h"
#include "game/levels/levels.h"
#include "game/progress/game_data_manager.h"

namespace menus {

// Without the progress data nextLevel stays 0, and without the levels the list stays empty, so
// goalTypeOf() gives 0 for any level.
void MapBubbtonTextureChange::awake() {
  Instance = this;
  if (progress::GameDataManager* data = progress::GameDataManager::Instance()) nextLevel = data->getLevelNumber() + 1;
  if (levels::Levels* levels = levels::Levels::Instance()) typelist = levels->getLevelTypeList();
}

// The pointer refers to this object's own fields, so it must not be kept after the map is gone.
const MapBubbtonTextureChange::Pictures* MapBubbtonTextureChange::picturesFor(int goalType) const {
  switch (goalType) {
    case core::GoalType::TimeLimit: return &button_sprite_time;
    case core::GoalType::TopRow: return &button_sprite_topball;
    case core::GoalType::Rescue: return &button_sprite_saveanimation;
    case core::GoalType::Rotating: return &button_sprite_rotation;
    case core::GoalType::Monster: return &button_sprite_drop;
    default: return nullptr;
  }
}

int MapBubbtonTextureChange::goalTypeOf(int level) const {
  // Levels count from 1 and the list from 0: level 1 reads entry 0.
  if (level < 1 || level > static_cast<int>(typelist.size())) return 0;
  std::string_view line = typelist[static_cast<std::size_t>(level - 1)];
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  int type = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), type);
  // The whole line must be a number: "3" followed by a carriage return gives 3, while "3a", " 3",
  // an empty line or an overflow gives 0.
  return error == std::errc() && end == line.data() + line.size() ? type : 0;
}

}  // namespace menus
