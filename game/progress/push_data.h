#pragma once

#include <array>
#include <string>

#include "game/core/singleton.h"

namespace engine {
class GameServices;
}

namespace progress {

// Reports progress to the game-services account as achievements and leaderboard scores. Every
// report first asks whether the player is signed in and sends nothing otherwise; nothing is
// queued, but signing in sends everything at once. Results only go to the log.
class PushData : public core::Singleton<PushData> {
 public:
  static const std::array<std::string, 24> googleAchievementId;
  static const std::array<std::string, 2> googleLoaderBoardId;

  void awake() override;

  void PushLevelMessage(int increment);
  void PushStarMessage(int res);
  int getStarNumber();
  void PushLevelStarMessage();
  void ShootRainbow();
  void ShootCleanBall();
  void ClickExchangeButton();
  void ShootBubbles();
  void RewardBubbles();
  void Leaderboards();
  void SaveAllServiceData();

 private:
  engine::GameServices& services();
  bool signedIn();
  void increment(std::size_t index, int steps, const char* logText);
  void unlockLevelStar(int level);
};

}  // namespace progress
