#include "game/outcome/level_result.h"

#include "game/core/commondata.h"
#include "game/outcome/star_rule.h"
#include "game/progress/game_data_manager.h"

namespace outcome {

using core::Commondata;

void Manipulationdata() {
  Commondata.current_game_star = starsFor(Commondata.current_Fraction, Commondata.max_Fraction);
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data == nullptr) return;
  const progress::LevelResult result = data->commitLevelResult(Commondata.level_number, Commondata.current_game_star);
  Commondata.current_level_add_coin = result.coins;
  if (result.firstPass) Commondata.dogcan_move = true;
}

}  // namespace outcome
