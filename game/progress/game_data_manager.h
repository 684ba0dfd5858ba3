#pragma once

#include <string>

#include "engine/store/settings_store.h"
#include "game/core/singleton.h"

namespace engine {
struct DateTime;
}  // namespace engine

namespace progress {

// What storing a won level did.
struct LevelResult {
  int coins = 0;           // paid for bettering the level's best stars
  bool firstPass = false;  // the level was passed for the first time
};

// The player's lasting progress in the saved settings: coins, lives and their refill clock,
// stars per level, the highest level passed, boosters, lifetime counters, the rate level and
// the reward cycle. Nothing is cached: every getter reads the store, every setter writes it.
// Coins, lives and the booster counts are mirrored into Commondata on each read and write.
// Counters are added by the store itself; a purchase or a change of lives commits as one.
class GameDataManager : public core::Singleton<GameDataManager> {
 public:
  static constexpr int kMaxHearts = 5;
  static constexpr int kRefillTickMode = 8;  // setHrartTime's "advance one period" value

  void awake() override;  // puts up the notice that tells the player when saving fails

  int getCoinCountNumber();
  void AddCoinNumber(int num);
  void setCoinCountNumber(int num);

  int getHeartNumber();
  void setHeartNumber(int num);
  void AddHeartNumber(int num);
  void setHrartTime(int current, int num);
  std::string getHeartTime();
  int getSurplusTime();
  int timeChangeToSecond(int day, int hour, int minute, int second);

  int getCanAddCoin(int current_star, int laststar);
  void setLevelStar(int level, int var);
  int getLevelStar(int level);
  void setLevelNumber(int level);
  int getLevelNumber();
  // A won level's whole result: the life its start took comes back, better stars are stored and
  // paid for, and the level counts as passed.
  LevelResult commitLevelResult(int level, int stars);

  int getNumClourBull();
  int getNumCleanBull();
  void setNumClourBull(int num, int price);
  void setNumCleanBull(int num, int price);
  void setNativeNumClourBull(int num);
  void setNativeNumCleanBull(int num);

  int getRainbowNumber();
  int getCleanNumber();
  int getExchangeNumber();
  int getShootNumber();
  int getBatterNumber();
  void setRainbowNumber();
  void setCleanNumber();
  void setExchangeNumber();
  void setShootNumber();
  void setBatterNumber();

  // Everything written while the returned scope lives commits at once, or none of it does:
  // a level's result (stars, level reached, coins, lives) is one commit.
  //   auto result = data->together(); data->setLevelStar(...); data->AddCoinNumber(...);
  [[nodiscard]] engine::SettingsStore::Transaction together();

  int getRewardTime();
  void setRewardTime();
  void SetRateLevel(int levelNumber);
  int GetRateLevel();

 private:
  engine::SettingsStore& store();
  engine::DateTime now();
  int refillPeriod() const;
  void stampNow();
  void countUp(const char* key);
};

}  // namespace progress
