#include "game/outcome/main_layer_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/render_system.h"
#include "engine/store/store_system.h"
#include "game/audio/audio_manager.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/play/bubble_manager.h"
#include "game/progress/game_data_manager.h"
#include "game/services/mobile_ads_manager.h"

namespace outcome {

using core::Commondata;

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}

bool shownNow(const engine::Ref<engine::GameObject>& object) {
  const engine::GameObject* o = object.get();
  return o != nullptr && o->activeInHierarchy();
}

audio::AudioManager* audioManager() { return audio::AudioManager::Instance(); }

}  // namespace

MainLayerManager* MainLayerManager::in(engine::Scene& scene) {
  for (engine::GameObject* object : scene.roots())
    if (auto* manager = object->getBehaviour<MainLayerManager>()) return manager;
  return nullptr;
}

void MainLayerManager::awake() {
  on("WinCall", [this] { WinCall(); });
}

void MainLayerManager::start() {
  Commondata.isNext = false;
  // A level starts: the full-screen ad of its pause or its end starts loading now.
  if (services::MobileAdsManager* ads = services::MobileAdsManager::Instance();
      ads != nullptr && !ads->IsInterstitialReady())
    ads->RequestInterstitial();
  // The switches as the player last left them, also when the game opens straight on a level.
  engine::SettingsStore& settings = engine::StoreSystem::of(engine()).settings();
  for (auto [key, value] :
       {std::pair{core::G.music_name, &Commondata.game_music}, std::pair{core::G.sound_name, &Commondata.game_sound}}) {
    const int stored = settings.getInt(key, *value);
    if (stored == core::G.open || stored == core::G.close) *value = stored;
  }
  updataMusic();
  updataSound();
  updataPalette();
  updataMotion();
  startRoutine(showButtonsLater());
}

engine::Routine MainLayerManager::showButtonsLater() {
  co_await engine::Wait(kButtonsDelay);
  showPlayButtons();
}

// The swap button from level 2, the booster bar from level 5.
void MainLayerManager::showPlayButtons() {
  show(ButtonPause, true);
  show(Exchange, Commondata.level_number > 1);
  show(DaoJU, Commondata.level_number > 4);
}

void MainLayerManager::update() {
  if (bgein_time) {
    time_add += engine().time().deltaTime();
    if (time_add >= kInputLock) {
      bgein_time = false;
      time_add = 0;
      Commondata.game_is_pause = false;
    }
  }
  // Keys and pad buttons press the buttons on screen, and only those the player could press now.
  engine::Input& input = engine::currentInput();
  if (input.actionDown(engine::InputAction::swap) && shownNow(Exchange)) ExchangeBull();
  if (input.actionDown(engine::InputAction::pause)) {
    if (shownNow(planset)) gamesetcontinue();
    else if (shownNow(ButtonPause) && !Commondata.game_is_pause) gamepause();
  }
  // Held, not pressed: the quit panel stays up for as long as the key is down.
  play::BubbleManager* board = bullemanage.get();
  if (engine::currentInput().backKey() && (board == nullptr || (!board->isGuide && !board->isFingerTouch))) {
    Commondata.game_is_pause = true;
    show(planbg, true);
    show(planquit, true);
  }
}

void MainLayerManager::click() {
  if (audio::AudioManager* audio = audioManager()) audio->PlaySound(btn_click);
}

void MainLayerManager::lock() {
  bgein_time = true;
  time_add = 0;
}

// ---- pause, quit, retry, next

void MainLayerManager::gamepause() {
  if (Commondata.game_is_pause) {
    gamesetcontinue();
    return;
  }
  // At most one full-screen ad per visit of the play scene; the panel opens when it closes.
  services::MobileAdsManager* ads = services::MobileAdsManager::Instance();
  if (ads != nullptr && ads->IsInterstitialReady() && !Commondata.isAdsShowed) {
    ads->InterstitialClosed += pauseAdsHandler();
    ads->ShowInterstitial();
    Commondata.isAdsShowed = true;
    return;
  }
  gamePauseCall();
}

services::EventHandler MainLayerManager::pauseAdsHandler() {
  engine::Ref<engine::Behaviour> self = ref();
  return {this, "gamePauseAdsCall", [this, self] {
            if (self) gamePauseAdsCall();
          }};
}

void MainLayerManager::gamePauseAdsCall() {
  if (services::MobileAdsManager* ads = services::MobileAdsManager::Instance())
    ads->InterstitialClosed -= pauseAdsHandler();
  gamePauseCall();
}

void MainLayerManager::hideBanner() {
  if (services::MobileAdsManager* ads = services::MobileAdsManager::Instance()) ads->HideBannerAds();
}

void MainLayerManager::gamePauseCall() {
  Commondata.game_is_pause = true;
  show(planbg, true);
  show(planset, true);
  click();
  if (audio::AudioManager* audio = audioManager()) audio->PauseMusic();
}

void MainLayerManager::gamesetcontinue() {
  lock();
  show(planbg, false);
  show(planset, false);
  click();
  if (audio::AudioManager* audio = audioManager()) audio->UnpauseMusic();
}

void MainLayerManager::gamePauseExit() {
  click();
  show(planset, false);
  show(planquit, true);
}

void MainLayerManager::gameexitcontinue() {
  // Asked by the back key over the pause panel: "no" goes back to that panel, still paused,
  // instead of letting the game run under it.
  if (shownNow(planset)) {
    show(planquit, false);
    click();
    return;
  }
  lock();
  show(planbg, false);
  show(planquit, false);
  click();
  if (audio::AudioManager* audio = audioManager()) audio->UnpauseMusic();
}

void MainLayerManager::gameExitBack() {
  click();
  if (audio::AudioManager* audio = audioManager()) audio->stopMusic();
  hideBanner();
  leaveToMap();
}

void MainLayerManager::gamePauseAgain() {
  lock();
  show(planbg, false);
  click();
  if (audio::AudioManager* audio = audioManager()) audio->UnpauseMusic();
  show(planset, false);
  retryFromLivesCheck();
}

void MainLayerManager::gameLoseAgain() {
  lock();
  show(planlose, false);
  show(planbg, false);
  click();
  if (audio::AudioManager* audio = audioManager()) audio->UnpauseMusic();
  retryFromLivesCheck();
}

void MainLayerManager::retryFromLivesCheck() {
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data != nullptr && data->getHeartNumber() <= 0) {
    // The game stays paused under the no-lives panel: its only way on is OK.
    bgein_time = false;
    time_add = 0;
    Commondata.game_is_pause = true;
    show(plan_nolife, true);
    show(planbg, true);
    return;
  }
  hideBanner();
  if (play::BubbleManager* board = bullemanage.get()) board->LoadNextLevel();
  showPlayButtons();
  lock();
}

void MainLayerManager::gameFaildBack() {
  click();
  if (audio::AudioManager* audio = audioManager()) audio->stopMusic();
  hideBanner();
  leaveToMap();
}

void MainLayerManager::NoLifeOk() {
  click();
  hideBanner();
  leaveToMap();
}

void MainLayerManager::gamenext() {
  click();
  if (audio::AudioManager* audio = audioManager()) audio->stopMusic();
  Commondata.isNext = true;
  hideBanner();
  if (engine().scenes().hasScene(kMapScene)) {
    engine().scenes().loadScene(kMapScene);
    return;
  }
  // Without the map the next level opens straight away.
  Commondata.level_number = std::min(Commondata.level_number + 1, core::G.GameMaxLevel);
  engine().scenes().loadScene(kPlayScene);
}

void MainLayerManager::gameDealyNext() {
  lock();
  show(planwin, false);
  Commondata.UI_win_isvisble = false;
  show(planbg, false);
  // The win sequence dims with the second backdrop.
  show(planbg1, false);
  {
    // The life the new start takes comes straight back, in the same commit.
    engine::SettingsStore::Transaction together(engine::StoreSystem::of(engine()).settings());
    progress::GameDataManager* data = progress::GameDataManager::Instance();
    play::BubbleManager* board = bullemanage.get();
    if (board != nullptr) board->LoadNextLevel();
    if (data != nullptr && (board == nullptr || !board->loadFailed())) data->AddHeartNumber(1);
  }
  showPlayButtons();
  click();
  if (audio::AudioManager* audio = audioManager()) audio->UnpauseMusic();
}

void MainLayerManager::WinCall() {
  show(DaoJU, false);
  show(Exchange, false);
  show(ButtonPause, false);
}

// Until the map exists, leaving a level starts it again.
void MainLayerManager::leaveToMap() {
  engine::SceneManager& scenes = engine().scenes();
  scenes.loadScene(scenes.hasScene(kMapScene) ? kMapScene : kPlayScene);
}

// ---- any panel

void MainLayerManager::Close_panel(engine::GameObject* panel) {
  click();
  if (panel != nullptr) panel->setActive(false);
}

}  // namespace outcome
