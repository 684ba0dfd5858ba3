#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace menus {

class MainMenu;

// The heart that flies into the play button of the level start panel; when it lands the
// level starts (the play scene takes the life).
class heartpath : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> path;  // waypoints, UI elements anywhere on the canvas
  engine::Ref<engine::GameObject> HeartImage, PlayButton, buttonheartobj;
  int nextlevel = 0;
  std::shared_ptr<engine::AudioClip> btn_click;
  engine::Ref<engine::GameObject> canvas;
  engine::Ref<MainMenu> mainMenu;

  static constexpr float kFlightSeconds = 1.2f;

  void awake() override;
  void start() override;
  void startMove();
  void complete();

  bool moving() const { return moving_; }

 private:
  bool moving_ = false;
};

}  // namespace menus
