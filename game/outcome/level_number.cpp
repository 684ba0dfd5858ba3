/*
 * Writes the current level number into the HUD label on each update, if there is one.
 */
#include "game/outcome/level_number.h"

#include <string>

#include "game/core/commondata.h"

namespace outcome {

void LevelNumber::update() {
  if (engine::Label* l = label.get()) l->text = "Level " + std::to_string(core::Commondata.level_number);
}

}  // namespace outcome
