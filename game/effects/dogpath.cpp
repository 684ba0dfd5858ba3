/*
 * Walks the object from the passed level's marker to the next one and books the result on arrival.
 * start schedules DogMove if dogcan_move is set; DogMove tweens to the scene object named after
 * the target level, and the tween's end, or a missing marker, leads to complete. There
 * level_number still names the passed level while stars, coins and progress are stored; only then
 * does it step on and the markers refresh.
 */
#include "game/effects/dogpath.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/audio/audio_manager.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/push_data.h"

namespace effects {

using core::Commondata;
using core::G;

// The delayed call and the tween reach these methods by name, so the strings must match those
// given to invoke and oncomplete.
void Dogpath::awake() {
  on("DogMove", [this] { DogMove(); });
  on("complete", [this] { complete(); });
}

void Dogpath::start() {
  if (Commondata.dogcan_move) invoke("DogMove", kStartDelay);
}

void Dogpath::DogMove() {
  Commondata.rate_can_loading = false;
  // Cleared before the walk, so that a later start does not schedule it again.
  Commondata.dogcan_move = false;
  // From level 199 the target is marker 200; at 200 there is no next marker, so the target stays
  // 200, with its own walking time.
  const bool last = Commondata.level_number >= G.GameMaxLevel;
  const int target = last ? G.GameMaxLevel : Commondata.level_number + 1;
  engine::GameObject* marker = engine().scenes().find(std::to_string(target));
  if (marker == nullptr) {
    // The next marker's page is not made (a level far from the one shown): arrive at once.
    complete();
    return;
  }
  const engine::Vec3 at = marker->transform().position();
  setVec = {at.x, at.y + kAboveMarker, 0};
  engine::Tweens& tweens = engine().tweens();
  // Earlier tweens on the object end first: a second "complete" would step level_number on twice.
  tweens.stop(gameObject());
  walking_ = true;
  tweens.moveTo(gameObject(), {.position = setVec,
                               .time = last ? kLastWalkSeconds : kWalkSeconds,
                               .easetype = "linear",
                               .oncomplete = "complete"});
}

void Dogpath::complete() {
  walking_ = false;
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data != nullptr) {
    const int laststar = data->getLevelStar(Commondata.level_number);
    // Only a better result counts: 2 stars over a stored 3 change neither stars nor coins.
    if (laststar < Commondata.current_game_star) {
      Commondata.current_level_add_coin = data->getCanAddCoin(Commondata.current_game_star, laststar);
      data->AddCoinNumber(Commondata.current_level_add_coin);
      data->setLevelStar(Commondata.level_number, Commondata.current_game_star);
    }
    data->setLevelNumber(Commondata.level_number);
  }
  // The walk follows a first pass only, whose result the win already stored: its reports go now.
  if (progress::PushData* push = progress::PushData::Instance()) {
    push->PushStarMessage(1);
    if (Commondata.current_game_star == 3) push->PushLevelStarMessage();  // acts only on its six levels
    push->PushLevelMessage(1);
    push->Leaderboards();
  }
  if (Commondata.level_number >= G.GameMaxLevel) Commondata.isNext = false;
  if (Commondata.isNext) {
    // Without a data manager the lives are unknown and count as none, so the level panel stays
    // closed.
    if (data == nullptr || data->getHeartNumber() <= 0) {
      if (noEnoughHeart) noEnoughHeart->setActive(true);
      Commondata.menulayer_iscanplay = false;
    } else {
      Commondata.menulayer_iscanplay = false;
      Commondata.game_is_pause = false;
      Commondata.UI_panel_show = true;
      if (planbg) planbg->setActive(true);
      if (planplay) planplay->setActive(true);
      if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlaySound(dialog_show);
    }
  }
  // Has to come after the storing above, which uses the passed level's number.
  Commondata.level_number += 1;
  if (engine::Label* label = textLevel.get()) label->text = std::to_string(Commondata.level_number);
  if (Commondata.level_number > G.GameMaxLevel) Commondata.level_number = G.GameMaxLevel;
  if (planplay) planplay->broadcastMessage("SetStarState");
  // After passing level 7 these are 8 and 7: the marker now current and the one just left.
  for (int level : {Commondata.level_number, Commondata.level_number - 1})
    if (engine::GameObject* marker = engine().scenes().find(std::to_string(level)))
      marker->broadcastMessage("SetLevelChange");
}

}  // namespace effects
