/*
 * Finds the shooter host once at the start, then rewrites the label from the host's count and the
 * shared level data every frame.
 */
#include "game/effects/num_changed.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "game/core/commondata.h"

namespace effects {

void numChanged::start() {
  BubleManager = HostRef(engine().scenes().findWithTag("BallController"));
  if (!BubleManager) engine::log::error("Cannot find 'BubleManager' script");
  if (engine::Label* label = targetText.get()) label->text.clear();
}

void numChanged::update() {
  currentGameType = core::Commondata.current_game_type;
  // Type 1 leaves the label blank, as start cleared it.
  if (currentGameType == 1) return;
  ShooterHost* host = BubleManager.get();
  engine::Label* label = targetText.get();
  if (host == nullptr || label == nullptr) return;
  const int t = core::Commondata.current_target_quliity;
  // Capped at the target: 7 collected of 5 reads "5/5".
  const int c = std::min(host->targetCurrentNumber(), t);
  label->text = std::to_string(c) + "/" + std::to_string(t);
}

}  // namespace effects
