/*
 * Keeps one text object showing one progress number. start reads lives or coins through
 * GameDataManager, which also fills the Commondata mirrors, and update then has refresh copy the
 * mirrors to the label about once a second.
 */
#include "game/progress/gamedata.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/progress/game_data_manager.h"

namespace progress {

using core::Commondata;

namespace {

// Truncated like a plain cast, but held inside the int range (a cast out of range is undefined).
std::int32_t truncated(float value) {
  // Written as a negation so that NaN, which fails every ordering comparison, also ends here.
  if (!(value > -2147483648.0f)) return INT32_MIN;
  if (!(value < 2147483648.0f)) return INT32_MAX;
  return static_cast<std::int32_t>(value);
}

}  // namespace

void Gamedata::start() {
  const std::string& name = gameObject().name();
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  if (name == "Text_heart") number = data->getHeartNumber();
  else if (name == "Text_coin") number = data->getCoinCountNumber();
}

void Gamedata::update() {
  add_time += engine().time().deltaTime();
  if (add_time < 1.0f) return;
  // The excess is dropped: after 1.02 seconds the count restarts at 0, not 0.02.
  add_time = 0;
  refresh();
}

void Gamedata::refresh() {
  const std::string& name = gameObject().name();
  if (name == "Text_heart") {
    // Called for its side effect, not its result: it can give back a life and update the mirror
    // read just below.
    if (Commondata.current_heart_num <= 4)
      if (GameDataManager* data = GameDataManager::Instance()) data->getSurplusTime();
    number = Commondata.current_heart_num;
  } else if (name == "Text_coin") {
    number = Commondata.current_coin_number;
  } else if (name == "TextReward") {
    number = Commondata.current_level_add_coin;
  } else if (name == "TextFenshu") {
    number = truncated(Commondata.current_Fraction);
  } else if (name == "scoreText") {
    number = truncated(Commondata.max_Fraction);
  }
  const std::string text = std::to_string(number);
  // A Label wins; the TextMesh is used only when there is none.
  if (auto* label = gameObject().getBehaviour<engine::Label>()) label->text = text;
  else if (auto* mesh = gameObject().getBehaviour<engine::TextMesh>()) mesh->setText(text);
}

}  // namespace progress
