#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace menus {

// The map's menu layer (on "CanvasMenu"): settings with the music and sound switches, the
// way back to the title, the rate panel, buying lives, the task panel and the social panels.
class MainMenu : public engine::Behaviour {
 public:
  std::string button_name;
  engine::Ref<engine::GameObject> planbg, planset, planexit, RatePanel, FaceBookPanel, GoogleFriendPanel, TaskPanel;
  engine::Ref<engine::GameObject> plankeys;   // opened from the settings panel, closes back to it
  std::array<engine::Sprite, 2> music_image;  // [0] on, [1] off
  std::array<engine::Sprite, 2> sound_image;
  engine::Ref<engine::GameObject> GoogleBtn;
  std::shared_ptr<engine::AudioClip> uibgclip, btn_click;
  bool isPause = false;

  static constexpr const char* kRateKey = "rate";

  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;

  void ButtonExitYes();
  void ButtonKeyBack();
  void ButtonExitNo();
  void ButtonSet();
  void ButtonBack();
  void ToggleMusic();
  void ToggleSound();
  // The "Reduce motion" row: flips the saved setting and shows "On" or "Off".
  void ToggleMotion();
  void ShowKeys();
  void CloseKeys();
  void Close_panel(engine::GameObject& panel);
  void Close_Play_panel(engine::GameObject& panel);
  void buyHeart(engine::GameObject& panel);
  void Rate_me();
  void showTaskPanel();
  void hideTaskPanel();
  // The invite button: the friends panel, for a player signed in to the game-services account.
  void FbInviteFriends();
  void openGoogleFriendPanel();
  void closeGoogleFriendPanel();
  void openFaceBookPanel();
  void closeFaceBookPanel();
  // The bottom banner goes with the ads service; until it is in the game there is none.
  void DestroyAdsView();

  void updataMusic();
  void updataSound();
  void updataMotion();
  // The "Colours" button: moves to the next palette, applies it at once and keeps it.
  void NextPalette();
  void updataPalette();
  // The rate panel's rule for the map a player returns to.
  static bool shouldOfferRate(int highestPassed, int rated, bool lastWon, int rateLevel);

 private:
  void click();
  void showBanner();
};

// Commondata's music and sound switches from the saved settings (both on by default).
void readSoundSwitches();

}  // namespace menus
