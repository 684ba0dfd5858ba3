#include "game/progress/game_data_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/store/store_system.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/progress/heart_stamp.h"
#include "game/progress/save_notice.h"
#include "game/progress/saved_value.h"

namespace progress {

using core::Commondata;
using core::G;

namespace {

constexpr const char* kRateLevel = "RateLevel";
constexpr int kRewardSteps = 7;

std::string levelStarKey(int level) { return std::string(G.level_star) + std::to_string(level); }

}  // namespace

void GameDataManager::awake() { SaveNotice::ensure(engine()); }

engine::SettingsStore& GameDataManager::store() { return engine::StoreSystem::of(engine()).settings(); }

engine::SettingsStore::Transaction GameDataManager::together() { return engine::SettingsStore::Transaction(store()); }

engine::DateTime GameDataManager::now() { return engine().clock().now(); }

int GameDataManager::refillPeriod() const { return G.every_heart_time * 60; }

// ---- coins

int GameDataManager::getCoinCountNumber() {
  Commondata.current_coin_number = readInt(store(), G.count_coin_number, 0);
  return Commondata.current_coin_number;
}

// One statement in the store, so no other write of the balance can slip in between.
void GameDataManager::AddCoinNumber(int num) {
  getCoinCountNumber();  // a damaged value is repaired (and reported) before it is added to
  Commondata.current_coin_number = store().addInt(G.count_coin_number, num, 0);
}

void GameDataManager::setCoinCountNumber(int num) {
  Commondata.current_coin_number = num;
  store().setInt(G.count_coin_number, num);
}

// ---- lives and the refill clock

int GameDataManager::getHeartNumber() {
  Commondata.current_heart_num = readInt(store(), G.count_heart_number, kMaxHearts, 0, kMaxHearts);
  return Commondata.current_heart_num;
}

void GameDataManager::setHeartNumber(int num) {
  store().setInt(G.count_heart_number, num);
  Commondata.current_heart_num = num;
}

void GameDataManager::AddHeartNumber(int num) {
  engine::SettingsStore::Transaction change(store());  // the count and its refill stamp together
  const int lives = getHeartNumber();
  setHrartTime(lives, num);
  const long long wanted = static_cast<long long>(lives) + num;
  if (wanted >= 0 && wanted <= kMaxHearts) setHeartNumber(static_cast<int>(wanted));
}

void GameDataManager::stampNow() { store().setString(G.heart_time, HeartStamp::at(now()).text()); }

void GameDataManager::setHrartTime(int current, int num) {
  if (current == kMaxHearts) {
    stampNow();
    return;
  }
  if (num != kRefillTickMode) return;
  const std::string text = getHeartTime();
  const ParsedHeartStamp parsed = parseHeartStamp(text);
  if (parsed.state == ParsedHeartStamp::State::none) return;
  if (parsed.state == ParsedHeartStamp::State::malformed) {
    engine::log::error("Saved setting '" + std::string(G.heart_time) + "' holds '" + text +
                       "', not a refill stamp; the refill clock starts again now");
    stampNow();
    return;
  }
  store().setString(G.heart_time, HeartStamp{parsed.stamp.month, parsed.stamp.seconds + refillPeriod()}.text());
}

std::string GameDataManager::getHeartTime() { return store().getString(G.heart_time, "0"); }

int GameDataManager::getSurplusTime() {
  const engine::DateTime local = now();
  const HeartStamp current = HeartStamp::at(local);
  const std::string text = getHeartTime();
  ParsedHeartStamp parsed = parseHeartStamp(text);
  if (parsed.state == ParsedHeartStamp::State::malformed) {
    // A stamp nobody can read would stop the refills for good: start the clock afresh.
    engine::log::error("Saved setting '" + std::string(G.heart_time) + "' holds '" + text +
                       "', not a refill stamp; the refill clock starts again now");
    stampNow();
    parsed = {ParsedHeartStamp::State::valid, current};
  } else if (parsed.state == ParsedHeartStamp::State::none) {
    const int lives = getHeartNumber();
    if (lives >= kMaxHearts) return 0;  // full, and no clock running
    engine::log::error("Saved setting '" + std::string(G.heart_time) + "' holds no refill stamp while lives are " +
                       std::to_string(lives) + " of 5; the refill clock starts now");
    stampNow();
    parsed = {ParsedHeartStamp::State::valid, current};
  }
  if (parsed.stamp.month != current.month) {
    setHeartNumber(kMaxHearts);  // a new month gives every life back
    return 0;
  }
  const int elapsed = current.seconds - parsed.stamp.seconds;
  // The store, not the mirror: the mirror may not have been read yet in this run.
  const int missing = kMaxHearts - getHeartNumber();
  if (missing >= 1 && elapsed >= refillPeriod()) {
    AddHeartNumber(1);
    setHrartTime(getHeartNumber(), kRefillTickMode);
  }
  return refillPeriod() * (kMaxHearts - Commondata.current_heart_num) - elapsed;
}

int GameDataManager::timeChangeToSecond(int day, int hour, int minute, int second) {
  const long long total = static_cast<long long>(day) * 86400 + static_cast<long long>(hour) * 3600 +
                          static_cast<long long>(minute) * 60 + second;
  return saturatingAdd(0, total);
}

// ---- stars and levels

int GameDataManager::getCanAddCoin(int current_star, int laststar) {
  if (current_star <= laststar || laststar < 0 || laststar > 2 || current_star > 3) return 0;
  const int paid[] = {0, G.get_one_star_get_coin, G.get_two_star_get_coin, G.get_three_star_get_coin};
  return paid[current_star] - paid[laststar];
}

void GameDataManager::setLevelStar(int level, int var) { store().setInt(levelStarKey(level), var); }

int GameDataManager::getLevelStar(int level) { return readInt(store(), levelStarKey(level), 0, 0, 3); }

void GameDataManager::setLevelNumber(int level) {
  engine::SettingsStore::Transaction change(store());
  if (level <= G.GameMaxLevel && level > getLevelNumber()) store().setInt(G.level_name, level);
}

int GameDataManager::getLevelNumber() { return readInt(store(), G.level_name, 0, 0, G.GameMaxLevel); }

LevelResult GameDataManager::commitLevelResult(int level, int stars) {
  engine::SettingsStore::Transaction commit(store());  // lives, level, coins and stars land together
  LevelResult result;
  AddHeartNumber(1);
  const int last = getLevelStar(level);
  result.coins = getCanAddCoin(stars, last);
  result.firstPass = getLevelNumber() < level;
  if (result.firstPass) setLevelNumber(level);
  if (stars > last) {
    AddCoinNumber(result.coins);
    setLevelStar(level, stars);
  }
  return result;
}

// ---- boosters

int GameDataManager::getNumClourBull() {
  Commondata.current_clourbull_num = readInt(store(), G.bull_clour_num, 0);
  return Commondata.current_clourbull_num;
}

int GameDataManager::getNumCleanBull() {
  Commondata.current_cleanbull_num = readInt(store(), G.bull_clean_num, 0);
  return Commondata.current_cleanbull_num;
}

// The count is added to the stored value, not the mirror: the mirror starts at 3 in every run,
// so adding to an unread mirror would hand out boosters nobody bought. Coins and boosters
// commit together: a crash in between must neither take the coins nor give the booster.
void GameDataManager::setNumClourBull(int num, int price) {
  engine::SettingsStore::Transaction purchase(store());
  AddCoinNumber(price);
  getNumClourBull();
  Commondata.current_clourbull_num = store().addInt(G.bull_clour_num, num, 0);
}

void GameDataManager::setNumCleanBull(int num, int price) {
  engine::SettingsStore::Transaction purchase(store());
  AddCoinNumber(price);
  getNumCleanBull();
  Commondata.current_cleanbull_num = store().addInt(G.bull_clean_num, num, 0);
}

void GameDataManager::setNativeNumClourBull(int num) {
  Commondata.current_clourbull_num = num;
  store().setInt(G.bull_clour_num, num);
}

void GameDataManager::setNativeNumCleanBull(int num) {
  Commondata.current_cleanbull_num = num;
  store().setInt(G.bull_clean_num, num);
}

// ---- lifetime counters

int GameDataManager::getRainbowNumber() { return readInt(store(), G.taskRainbowNumber, 0); }
int GameDataManager::getCleanNumber() { return readInt(store(), G.taskCleanNumber, 0); }
int GameDataManager::getExchangeNumber() { return readInt(store(), G.taskExchangeNumber, 0); }
int GameDataManager::getShootNumber() { return readInt(store(), G.taskShootNumber, 0); }
int GameDataManager::getBatterNumber() { return readInt(store(), G.taskBatterNumber, 0); }

// Counted by the store in one statement: two writers never lose each other's counts.
void GameDataManager::countUp(const char* key) {
  readInt(store(), key, 0);  // a damaged value is repaired (and reported) first
  store().addInt(key, 1, 0);
}

void GameDataManager::setRainbowNumber() { countUp(G.taskRainbowNumber); }
void GameDataManager::setCleanNumber() { countUp(G.taskCleanNumber); }
void GameDataManager::setExchangeNumber() { countUp(G.taskExchangeNumber); }
void GameDataManager::setShootNumber() { countUp(G.taskShootNumber); }
void GameDataManager::setBatterNumber() { countUp(G.taskBatterNumber); }

// ---- reward cycle and rate level

int GameDataManager::getRewardTime() { return readInt(store(), G.reward, 1, 1, kRewardSteps); }

void GameDataManager::setRewardTime() {
  engine::SettingsStore::Transaction change(store());
  const int step = getRewardTime();
  store().setInt(G.reward, step == kRewardSteps ? 1 : step + 1);
}

void GameDataManager::SetRateLevel(int levelNumber) { store().setInt(kRateLevel, levelNumber); }

int GameDataManager::GetRateLevel() { return readInt(store(), kRateLevel, 0); }

}  // namespace progress
