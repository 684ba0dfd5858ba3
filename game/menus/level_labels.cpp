#include "game/menus/level_labels.h"

#include <string>

#include "game/core/commondata.h"
#include "game/core/g.h"

namespace menus {

using core::Commondata;

void levelName::refresh() {
  if (Commondata.level_number > core::G.GameMaxLevel) Commondata.level_number = core::G.GameMaxLevel;
  if (engine::Label* label = levelText.get()) label->text = std::to_string(Commondata.level_number);
}

void ShowLevel::start() {
  levelNumber = Commondata.level_number;
  if (engine::Label* label = levelText.get()) label->text = "Level " + std::to_string(levelNumber);
}

}  // namespace menus
