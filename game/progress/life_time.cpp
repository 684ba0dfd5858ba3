/*
 * Copies the number of lives and the remaining time from GameDataManager to two labels on every
 * update. Without a manager nothing changes, and a missing label is skipped on its own.
 */
#include "game/progress/life_time.h"

#include "game/progress/game_data_manager.h"
#include "game/progress/heart_clock.h"

namespace progress {

void LifeTime::update() {
  GameDataManager* data = GameDataManager::Instance();
  if (data == nullptr) return;
  if (engine::Label* lives = lift_number.get()) lives->text = std::to_string(data->getHeartNumber());
  number = data->getSurplusTime();
  heartClockParts(number, heart_time_fen, heart_time_miao);
  if (engine::Label* clock = life_time.get()) clock->text = heart_time_fen + ":" + heart_time_miao;
}

}  // namespace progress
