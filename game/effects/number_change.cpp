/*
 * Picks the number by level type each frame: with a target of 60 and 45 s played it shows 15, and
 * it stops at 0. Other types leave the label untouched.
 */
#include "game/effects/number_change.h"

#include <algorithm>
#include <string>

#include "game/core/commondata.h"

namespace effects {

void NumberChange::update() {
  const auto& data = core::Commondata;
  if (data.current_game_type == core::GoalType::TimeLimit)
    number = std::max(0, data.current_target_quliity - data.current_game_time);
  else if (core::GoalType::countsShots(data.current_game_type)) number = data.current_bull_number;
  else return;
  if (engine::Label* label = textNumber.get()) label->text = std::to_string(number);
}

}  // namespace effects
