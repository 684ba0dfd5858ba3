/*
 * Three behaviours that show the level number held in Commondata. Two of them poll it, so a new
 * choice appears without a call, while ShowLevel copies it once in start().
 */
#include "game/menus/level_labels.h"

#include <string>

#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/goal_type.h"
#include "game/menus/map_bubbton_texture_change.h"

namespace menus {

using core::Commondata;

void levelName::refresh() {
  // The cap is written back to Commondata, so other readers of the level number get the capped
  // value too.
  if (Commondata.level_number > core::G.GameMaxLevel) Commondata.level_number = core::G.GameMaxLevel;
  if (engine::Label* label = levelText.get()) label->text = std::to_string(Commondata.level_number);
}

void ShowLevel::start() {
  levelNumber = Commondata.level_number;
  if (engine::Label* label = levelText.get()) label->text = "Level " + std::to_string(levelNumber);
}

void LevelGoalIcon::update() {
  engine::Image* image = icon.get();
  MapBubbtonTextureChange* map = MapBubbtonTextureChange::Instance.get();
  // Leaves before shownLevel_ is set, so a map or image that is not there yet is tried again next
  // frame.
  if (image == nullptr || map == nullptr || Commondata.level_number == shownLevel_) return;
  shownLevel_ = Commondata.level_number;
  // The badges are numbered as the goal panel lists them: the top row first, then the clock.
  const int type = map->goalTypeOf(shownLevel_);
  // Only the picture's number is swapped; isKnown() below is still asked about the real type.
  const int badge = type == core::GoalType::TopRow ? 1 : type == core::GoalType::TimeLimit ? 2 : type;
  image->setEnabled(core::GoalType::isKnown(type));
  if (image->enabled()) image->sprite = engine::Sprite::load("traget" + std::to_string(badge));
}

}  // namespace menus
