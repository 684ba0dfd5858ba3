#include "game/outcome/level_result.h"

#include "game/core/commondata.h"
#include "game/outcome/star_rule.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/push_data.h"

namespace outcome {

using core::Commondata;

void Manipulationdata() {
  Commondata.current_game_star = starsFor(Commondata.current_Fraction, Commondata.max_Fraction);
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data == nullptr) return;
  const int laststar = data->getLevelStar(Commondata.level_number);
  const progress::LevelResult result = data->commitLevelResult(Commondata.level_number, Commondata.current_game_star);
  Commondata.current_level_add_coin = result.coins;
  if (result.firstPass) Commondata.dogcan_move = true;
  // A better replay reports at once; a first pass reports after the walk on the map.
  if (result.firstPass || laststar >= Commondata.current_game_star) return;
  if (progress::PushData* push = progress::PushData::Instance()) {
    if (Commondata.current_game_star == 3) push->PushLevelStarMessage();  // acts only on its six levels
    push->Leaderboards();
  }
}

}  // namespace outcome
