#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine

namespace services {

// Signs the player in to the game-services account and opens its achievement and leaderboard
// screens. A successful sign-in hands every earned result to PushData.
class GoogleLogin : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> GameCenterPanel;
  std::shared_ptr<engine::AudioClip> btn_click;

  void awake() override;
  void start() override;

  void buttonClicked();
  void Authenticate();
  void closeGooglePanel();
  void ShowAchievements();
  void ShowLeaderBoards();

 private:
  bool signedIn() const;
  void click();
};

}  // namespace services
