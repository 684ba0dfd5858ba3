#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class GameObject;
class SdkSystem;
class SettingsStore;

struct AchievementInfo {
  std::string id;
  std::string name;
  std::string description;
  int totalSteps = 0;  // 0: unlocked by a progress report, not by steps
};

struct LeaderboardInfo {
  std::string id;
  std::string name;
};

// The game-services account, kept on this computer: sign-in, achievements and leaderboards live
// in the saved settings and are shown on the overlay's own screens. The game names its
// achievements and boards first; reports for anything else fail. Every answer comes later on
// the main loop. Signed in means activated and authenticated in this run; the account itself
// is remembered, so only the first sign-in asks the player.
class GameServices {
 public:
  using Done = std::function<void(bool success)>;
  struct ClientConfig {};  // the default client: no extra permissions or options

  explicit GameServices(SdkSystem& system);

  static constexpr const char* kPlatformName = "Glimmerpop Games";
  float answerSeconds = 0.05f;

  void defineAchievement(AchievementInfo info);
  void defineLeaderboard(LeaderboardInfo info);
  const std::vector<AchievementInfo>& achievements() const { return achievements_; }
  const std::vector<LeaderboardInfo>& leaderboards() const { return leaderboards_; }

  void setDebugLog(bool on) { debugLog_ = on; }
  void initialize(ClientConfig config);
  void activate();  // becomes the active social platform
  bool isActive() const { return active_; }
  bool isAuthenticated() const { return active_ && authenticated_; }
  void authenticate(Done done);
  void signOut() { authenticated_ = false; }

  void incrementAchievement(const std::string& id, int steps, Done done);
  void reportProgress(const std::string& id, double progress, Done done);
  void reportScore(std::int64_t score, const std::string& boardId, Done done);

  void showAchievementsUI();
  void showLeaderboardUI();
  void closeScreen();

  // The sign-in card's two buttons.
  void acceptSignIn();
  void declineSignIn();
  bool askingToSignIn() const { return asking_; }

  // What the account holds.
  int achievementSteps(std::string_view id);
  bool achievementUnlocked(std::string_view id);
  std::optional<std::int64_t> bestScore(std::string_view boardId);
  std::string accountName();
  // Every call made to the service (reports, sign-ins, screens), for checking that none was.
  int callsMade() const { return calls_; }

 private:
  SettingsStore& store();
  bool enabled() const;
  const AchievementInfo* findAchievement(std::string_view id) const;
  const LeaderboardInfo* findLeaderboard(std::string_view id) const;
  void answer(Done done, bool success);
  void debug(const std::string& text) const;
  void setSteps(const AchievementInfo& a, int steps);
  void unlock(const AchievementInfo& a);
  void finishSignIn(bool success);
  GameObject& openScreen(const std::string& name, const std::string& title, const std::string& picture);
  void addAchievementRow(GameObject& list, const AchievementInfo& a, int index);

  SdkSystem& system_;
  std::vector<AchievementInfo> achievements_;
  std::vector<LeaderboardInfo> leaderboards_;
  bool debugLog_ = false, initialized_ = false, active_ = false, authenticated_ = false;
  Done pendingSignIn_;
  bool asking_ = false;
  Ref<GameObject> screen_;
  int calls_ = 0;
};

}  // namespace engine
