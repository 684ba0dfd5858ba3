#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/ui/label.h"

namespace menus {

// A level button on the map, named by its level number. Shows its best stars, pulses and
// carries the walking figure while it is the highlighted level, and opens the level start
// panel when tapped.
class butttonAnimation : public engine::Behaviour {
 public:
  int nextLevel = 0;  // the highlighted level as last applied here
  int star = 0;
  engine::Ref<engine::GameObject> thisButton;
  engine::Ref<engine::GameObject> dogBoard;
  engine::Vec3 SetPoint;
  engine::Vec3 InSetVec{1, 1.2f, 1};
  engine::Vec3 OutSetVec{1.2f, 1, 1};
  std::shared_ptr<engine::AudioClip> btn_click, dialog_show;
  bool isFirst = true;
  engine::Ref<engine::Label> levelText;
  std::string ButtonName;

  static constexpr float kFigureHeight = 80;  // the figure stands this far above a button

  void awake() override;
  void start() override;

  // Tap: opens the level start panel of an open level, or the no-lives panel.
  void ButtonSendMessage();
  // Redraws if the highlighted level moved (the walk calls it on the old and the new level).
  void SetLevelChange();
  void LevelstateChange();

  int level() const;

 private:
  void pulse();
  void holdStill();
  void highlight(int level);
};

}  // namespace menus
