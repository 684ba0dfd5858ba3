#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace menus {

// The title screen: menu music, the start button, the other-games panel and the exit dialog.
class StartGameScripte : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> uibgclip, btn_click;
  engine::Ref<engine::GameObject> panel_more, panel_Exit;

  void start() override;
  void update() override;

  void StartButton();
  void OpenMorePanel();
  void CloseMorePanel();
  // One of the three other games of the panel (0 to 2).
  void OPenMOreURl(int url);
  void ExitGameYes();
  void ExitGameNo();

 private:
  void click();
};

}  // namespace menus
