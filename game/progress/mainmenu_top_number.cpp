/*
 * Draws coins, lives and the countdown from GameDataManager, writing a count label only when its
 * number differs from the one last shown. start fills in the full and empty cases at once; after
 * that update lets refresh run whenever kRefreshSeconds has built up.
 */
#include "game/progress/mainmenu_top_number.h"

#include "engine/core/engine.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/heart_clock.h"

namespace progress {
namespace {

void show(const engine::Ref<engine::Label>& label, std::string text) {
  if (engine::Label* l = label.get()) l->text = std::move(text);
}

}  // namespace

void mainmenuTopNUmber::start() {
  // With -1 as the last shown count, the first refresh sees a change for any count from 0 up and
  // writes the label.
  numberHeart = -1;
  number = 0;
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  const int lives = data->getHeartNumber();
  if (lives == GameDataManager::kMaxHearts) {
    show(heartCountText, std::to_string(lives));
    show(heartFillTimeText, "00:00");
  } else if (lives == 0) {
    show(heartCountText, "0");
  }
}

void mainmenuTopNUmber::update() {
  timeSet += engine().time().deltaTime();
  if (timeSet < kRefreshSeconds) return;
  // The excess is dropped: 0.25 s gathered starts again from 0, not from 0.05.
  timeSet = 0;
  refresh();
}

void mainmenuTopNUmber::refresh() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  if (const int coins = data->getCoinCountNumber(); coins != number1) {
    number1 = coins;
    show(coinCountText, std::to_string(coins));
  }
  if (const int lives = data->getHeartNumber(); lives != numberHeart) {
    numberHeart = lives;
    show(heartCountText, std::to_string(lives));
    if (lives == GameDataManager::kMaxHearts) show(heartFillTimeText, "00:00");
  }
  number = data->getSurplusTime();
  heartClockParts(number, heart_time_fen, heart_time_miao);
  // At full lives the label keeps the "00:00" written when the count changed.
  if (numberHeart != GameDataManager::kMaxHearts) show(heartFillTimeText, heart_time_fen + ":" + heart_time_miao);
}

}  // namespace progress
