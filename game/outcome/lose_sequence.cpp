/*
 * Carries a lost attempt through two stages: loseCallback pauses the game and opens the offer with
 * what was still missing, then either a resetbuy method refills shots or time, or LoseCall marks
 * the attempt as over and shows the lose panel. It works directly on the shared attempt state, so
 * a purchase changes the same counters the goal check reads.
 */
#include "game/outcome/lose_sequence.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/attempt/level_state.h"
#include "game/attempt/play_fields.h"
#include "game/attempt/resolve_state.h"
#include "game/core/commondata.h"
#include "game/core/goal_type.h"
#include "game/effects/sprite_animation.h"
#include "game/outcome/end_scene.h"

namespace outcome {

using core::Commondata;

namespace {

constexpr int kBoughtShots = 5;
constexpr int kBoughtSeconds = 20;

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->setActive(active);
}

// loseText1 .. loseText5 hang under the offer panels; each tells its count on "TextEdit".
engine::GameObject* loseText(const attempt::PlayFields& f, int type) {
  const std::string name = "loseText" + std::to_string(type);
  for (const engine::Ref<engine::GameObject>& panel : {f.planbuytime, f.planbuybubble})
    if (engine::GameObject* p = panel.get())
      if (engine::GameObject* text = p->findChild(name)) return text;
  return nullptr;
}

void tell(engine::GameObject* text, int count) {
  if (text == nullptr) return;
  text->setActive(true);
  if (engine::GameObject* edit = text->findChild("TextEdit"))
    if (auto* label = edit->getBehaviour<engine::Label>()) label->text = std::to_string(count);
}

}  // namespace

void LoseSequence::loseCallback(int boardCount, int boardMaxRow) {
  const int type = Commondata.current_game_type;
  if (type == core::GoalType::TimeLimit) {
    setActive(fields_.planbuytime, true);
    setActive(fields_.planbg, true);
    resolve_.Target_current_number = 0;
    // Rows count from 0, so a highest row of 7 is told as 8, and -1 for no grid as 0.
    tell(loseText(fields_, 1), boardMaxRow + 1);
  } else {
    setActive(fields_.planbuybubble, true);
    setActive(fields_.planbg, true);
    // Several goal types share this panel, so all the counts are hidden first and only the one for
    // this type comes back.
    for (int t = 1; t <= 5; ++t)
      if (engine::GameObject* text = loseText(fields_, t)) text->setActive(false);
    // Rotating is won with one bubble left, so 12 on the board tell 11; elsewhere a target of 6
    // with 4 reached tells 2.
    const int left =
        type == core::GoalType::Rotating ? boardCount - 1 : fields_.Target_quantity - resolve_.Target_current_number;
    tell(loseText(fields_, type), left);
  }
  Commondata.game_is_pause = true;
}

void LoseSequence::resetbuyBallData() {
  Commondata.current_bull_number = kBoughtShots;
  scene_.showShots(Commondata.current_bull_number);
  scene_.loadShooter();
}

// Elapsed time restarts against a new target of 20, so time runs out after 20 more ticks and the
// countdown sounds from the tenth.
void LoseSequence::resetbuyTimeData() {
  resolve_.Target_current_number = 0;
  fields_.Target_quantity = kBoughtSeconds;
  Commondata.current_target_quliity = kBoughtSeconds;
  Commondata.time_model_show = true;
}

void LoseSequence::CancerPlayBuy() { LoseCall(); }

void LoseSequence::LoseCall() {
  level_.iswinorlose = true;
  const bool time = Commondata.current_game_type == core::GoalType::TimeLimit;
  // Just one of the two reasons shows, whatever an earlier loss left on.
  setActive(fields_.imageTimeUp, time);
  setActive(fields_.imageNoBubble, !time);
  scene_.playSound(clips_.faild);
  scene_.pauseMusic();
  Commondata.LevelLoaded = false;
  setActive(fields_.planlose, true);
  if (effects::Sprite_Animation* character = fields_.sprite_animation.get()) character->Shoot_faild();
}

}  // namespace outcome
