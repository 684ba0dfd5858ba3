#include "game/effects/model_show.h"

#include "game/core/commondata.h"

namespace effects {

void ModelShow::fixedUpdate() {
  const int type = core::Commondata.current_game_type;
  if (type == current_model) return;
  current_model = type;
  // Only ever switched on: the other part is left as it is.
  engine::GameObject* shown = type == core::GoalType::TimeLimit ? time_gameobj.get() : other_gamobj.get();
  if (shown != nullptr) shown->setActive(true);
}

}  // namespace effects
