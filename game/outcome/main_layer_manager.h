#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/services/ads_event.h"

namespace engine {
class AudioClip;
class GameObject;
class Label;
class Scene;
}  // namespace engine

namespace play {
class BubbleManager;
}

namespace outcome {

// The play scene's panel controller: its public methods are the handlers of the scene's
// buttons (pause, settings, quit, retry, next, the boosters and their purchase panels, the
// offers before a loss, no lives, sharing). It also owns the back key of the play scene and the
// short input lock after a panel closes, so the touch that closes a panel never fires a bubble.
class MainLayerManager : public engine::Behaviour {
 public:
  static constexpr float kInputLock = 0.3f;  // seconds the game stays paused after a panel
  static constexpr float kButtonsDelay = 2;  // the swap button and the booster bar come in late
  static constexpr float kCopiedNoteTime = 1.6f;
  static constexpr const char* kMapScene = "MainMenuScene";
  static constexpr const char* kPlayScene = "MainPlayScene";

  // The scene's one panel controller, or null.
  static MainLayerManager* in(engine::Scene& scene);

  // ---- state
  bool bgein_time = false;  // input lock running
  float time_add = 0;       // seconds gathered by the lock

  // ---- editor fields
  engine::Ref<engine::GameObject> planbg, planbg1, planwin, planlose, planquit, planset, plan_clour, plan_clean,
      controller, plan_bubble, plan_time, faceBookPanel, DaoJU, Exchange, ButtonPause;
  std::shared_ptr<engine::AudioClip> btn_click, exchange_click;
  engine::Ref<play::BubbleManager> bullemanage;
  std::array<engine::Sprite, 2> music_image, sound_image;  // [0] on, [1] off
  engine::Ref<engine::GameObject> notEnoughtclor, notEnoughtclean, plan_nolife;
  engine::Ref<engine::GameObject> copiedNote;  // the short note after a share

  // ---- pause, quit, retry, next
  void gamepause();
  void gamePauseAdsCall();
  void gamePauseCall();
  void gamesetcontinue();
  void gamePauseExit();
  void gameexitcontinue();
  void gameExitBack();
  void gamePauseAgain();
  void gameLoseAgain();
  void gameFaildBack();
  void NoLifeOk();
  void gamenext();
  void gameDealyNext();
  void WinCall();

  // ---- settings
  void ToggleMusic();
  void ToggleSound();
  void updataMusic();
  void updataSound();
  void NextPalette();
  void ToggleMotion();
  void updataPalette();  // the Colours button names the palette in use
  void updataMotion();   // the Reduce motion button says On or Off

  // ---- swap, boosters and purchases
  void ExchangeBull();
  void ExchangeShootBull(int tag);
  void Plan_buy_clour();
  void Plan_buy_Clean();
  void ClosePlanBuyClour();
  void ClosePlanBuyClean();
  void Plan_buy_bubbles();
  void Plan_buy_times();
  void ClosePlanBuyBubbles();
  void ClosePlanBuyTimes();
  void cancelPlanBuy();

  // ---- any panel, sharing
  void Close_panel(engine::GameObject* panel);
  void OpenFBLayer();
  void CloseFBLayer();
  void ShareButton();
  void GooglePlusBtnClicked();
  // What the share buttons send.
  static std::string shareScoreText(float score, int level);
  static std::string inviteText(const std::string& link, int passedLevel);

  void awake() override;
  void start() override;
  void update() override;

 private:
  void click();
  void hideBanner();
  services::EventHandler pauseAdsHandler();
  void lock();
  // An offer of more shots or time: pay, grant, close.
  void buyExtra(void (play::BubbleManager::*grant)(), void (MainLayerManager::*close)());
  void retryFromLivesCheck();
  void leaveToMap();
  void showPlayButtons();
  void openBoosterPanel(engine::Ref<engine::GameObject>& panel, engine::Ref<engine::GameObject>& marker);
  void share(const std::string& subject, const std::string& text);
  engine::Routine showButtonsLater();
  engine::Routine showCopiedNote();

  engine::RoutineId copiedNoteRoutine_{};
};

}  // namespace outcome
