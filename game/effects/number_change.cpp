#include "game/effects/number_change.h"

#include <algorithm>
#include <string>

#include "game/board/commondata.h"

namespace effects {

void NumberChange::update() {
  const auto& data = board::Commondata;
  if (data.current_game_type == 1) number = std::max(0, data.current_target_quliity - data.current_game_time);
  else if (data.current_game_type >= 2 && data.current_game_type <= 5) number = data.current_bull_number;
  else return;
  if (engine::Label* label = textNumber.get()) label->text = std::to_string(number);
}

}  // namespace effects
