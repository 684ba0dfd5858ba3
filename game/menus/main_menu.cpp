/*
 * Drives the map screen's panels, switches and shortcut keys through flags in the shared
 * Commondata. menulayer_iscanplay is cleared while the settings or exit panel is open, which
 * silences the keys in update(); UI_panel_show is set by the task and social panels and stops
 * MapMoveEvent from scrolling. The updata methods take no value but read the current state, so a
 * change has to be stored before they are called.
 */
#include "game/menus/main_menu.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/render_system.h"
#include "engine/sdk/game_services.h"
#include "engine/sdk/sdk_system.h"
#include "engine/store/store_system.h"
#include "engine/ui/image.h"
#include "game/audio/audio_manager.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/menus/key_remap.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/saved_value.h"
#include "game/services/mobile_ads_manager.h"

namespace menus {

using core::Commondata;
using core::G;

namespace {

// An unset reference is skipped, so a scene may leave out a panel without breaking its button.
void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}

// Goes through Engine::current() because readSoundSwitches() is a free function and has no
// behaviour's engine() to ask.
engine::SettingsStore& settings() { return engine::StoreSystem::of(engine::Engine::current()).settings(); }

// Puts the on or off picture on the named button inside the panel. A missing panel, button or
// image, or a value that is neither G.open nor G.close, leaves the picture as it was.
void showSwitch(const engine::Ref<engine::GameObject>& panel, const char* name,
                const std::array<engine::Sprite, 2>& looks, int value) {
  if (!panel || (value != G.open && value != G.close)) return;
  engine::GameObject* button = panel->findChild(name);
  engine::Image* image = button != nullptr ? button->getBehaviour<engine::Image>() : nullptr;
  if (image != nullptr) image->sprite = looks[value == G.open ? 0 : 1];
}

}  // namespace

// Has to run before anything reads the two switches: MainMenu::start() calls it ahead of its music
// check and the switch pictures, and the title screen ahead of its music.
void readSoundSwitches() {
  engine::SettingsStore& store = settings();
  Commondata.game_music = progress::readInt(store, G.music_name, G.open, G.close, G.open);
  Commondata.game_sound = progress::readInt(store, G.sound_name, G.open, G.close, G.open);
}

void MainMenu::click() {
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlaySound(btn_click);
}

// Offers at each tenth level: with 20 passed, rated 0, the last game won and rateLevel 10 the
// answer is true; with 25 passed, or with rateLevel already 20, it is false. The first test keeps
// out 0, which is also divisible by 10.
bool MainMenu::shouldOfferRate(int highestPassed, int rated, bool lastWon, int rateLevel) {
  return highestPassed >= 10 && highestPassed % 10 == 0 && rated == 0 && lastWon && rateLevel != highestPassed;
}

void MainMenu::start() {
  // First of all: the scene has filled in the fields by now, which it had not at awake.
  setShown(GoogleBtn, true);
  showBanner();
  readSoundSwitches();
  if (Commondata.game_music == G.open)
    if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlayMusic(uibgclip, 1);
  updataMusic();
  updataSound();
  updataMotion();
  updataPalette();
  // Without the progress data there is no highest level to judge by, so the rate panel is not
  // offered. Once Rate_me() has stored 1 under kRateKey, it is not offered again.
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  if (data != nullptr && shouldOfferRate(data->getLevelNumber(), progress::readInt(settings(), kRateKey, 0),
                                         Commondata.game_win_or_lose, data->GetRateLevel()))
    setShown(RatePanel, true);
}

void MainMenu::update() {
  engine::RenderSystem* render = engine().findSystem<engine::RenderSystem>();
  // While the settings or exit panel holds the flag down, neither key does anything here, so back
  // cannot leave the map from under an open panel.
  if (render == nullptr || !Commondata.menulayer_iscanplay) return;
  // Back is tested first, so it wins when both keys go down in the same frame. It leaves for the
  // title directly, without the exit panel that ButtonKeyBack() opens.
  if (render->input().backKeyDown()) ButtonExitYes();
  // Pause (P, or Start on a pad) opens the settings, as it opens the pause panel in play.
  else if (render->input().actionDown(engine::InputAction::pause)) ButtonSet();
}

void MainMenu::onApplicationPause(bool) {
  if (!isPause) {
    isPause = true;
    DestroyAdsView();
  } else {
    isPause = false;
    showBanner();
  }
}

void MainMenu::ButtonExitYes() {
  DestroyAdsView();
  click();
  // Commondata is shared beyond this scene, so the flag is raised again before leaving; left
  // false, it would keep the keys dead on a later visit.
  Commondata.menulayer_iscanplay = true;
  engine().scenes().loadScene("MainStartScene");
}

// Opens the exit panel over the backdrop and blocks the layer's keys until ButtonExitNo() or
// ButtonExitYes() raises the flag again.
void MainMenu::ButtonKeyBack() {
  click();
  setShown(planexit, true);
  setShown(planbg, true);
  Commondata.menulayer_iscanplay = false;
}

void MainMenu::ButtonExitNo() {
  click();
  Commondata.menulayer_iscanplay = true;
  setShown(planexit, false);
  setShown(planbg, false);
}

void MainMenu::ButtonSet() {
  click();
  // The same button closes the settings when they are already open. This test comes first because
  // the flag is false by then, and the branch below would ignore the press.
  if (planset && planset->activeSelf()) {
    ButtonBack();
  } else if (Commondata.menulayer_iscanplay) {
    setShown(planbg, true);
    setShown(planset, true);
    Commondata.menulayer_iscanplay = false;
  }
}

// Undoes the three changes ButtonSet() makes on opening: the flag, the panel and the backdrop.
void MainMenu::ButtonBack() {
  click();
  Commondata.menulayer_iscanplay = true;
  setShown(planset, false);
  setShown(planbg, false);
}

void MainMenu::ToggleMusic() {
  click();
  audio::AudioManager* audio = audio::AudioManager::Instance();
  // Any value other than G.open counts as off, so the first press on an unexpected value turns the
  // music on.
  if (Commondata.game_music == G.open) {
    Commondata.game_music = G.close;
    if (audio != nullptr) audio->stopMusic();
  } else {
    Commondata.game_music = G.open;
    if (audio != nullptr) audio->PlayMusic(uibgclip, 1);
  }
  // Saved at once, so readSoundSwitches() finds the new choice when either scene next starts.
  settings().setInt(G.music_name, Commondata.game_music);
  updataMusic();
}

void MainMenu::ToggleSound() {
  click();
  Commondata.game_sound = Commondata.game_sound == G.open ? G.close : G.open;
  updataSound();
  settings().setInt(G.sound_name, Commondata.game_sound);
}

// Swaps the settings panel for the key panel. The backdrop and the lowered menulayer_iscanplay
// stay as ButtonSet() left them, since CloseKeys() returns to the settings.
void MainMenu::ShowKeys() {
  click();
  setShown(planset, false);
  setShown(plankeys, true);
  // Refreshed on each opening so that the rows show the keys as bound now.
  if (plankeys)
    if (auto* remap = plankeys->getBehaviour<KeyRemap>()) remap->refresh();
}

void MainMenu::CloseKeys() {
  click();
  // The wait is ended before the panel is hidden; otherwise a key pressed later could still be
  // taken as the new binding.
  if (plankeys)
    if (auto* remap = plankeys->getBehaviour<KeyRemap>()) remap->stopWaiting();
  setShown(plankeys, false);
  setShown(planset, true);
}

void MainMenu::updataMusic() { showSwitch(planset, "ButtonBGMset", music_image, Commondata.game_music); }

void MainMenu::updataSound() { showSwitch(planset, "Buttonaudioset", sound_image, Commondata.game_sound); }

// Raises the layer's keys and frees the map's scrolling together, so it suits panels that set
// either flag.
void MainMenu::Close_panel(engine::GameObject& panel) {
  click();
  Commondata.menulayer_iscanplay = true;
  Commondata.UI_panel_show = false;
  panel.setActive(false);
}

void MainMenu::Close_Play_panel(engine::GameObject& panel) {
  Close_panel(panel);
  setShown(planbg, false);
}

// Only a player out of lives is charged: lives that came back while the panel stood open
// would otherwise take the coins and give nothing.
void MainMenu::buyHeart(engine::GameObject& panel) {
  click();
  Commondata.menulayer_iscanplay = true;
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  // Exactly the price is enough: the player is then left with no coins.
  if (data != nullptr && data->getCoinCountNumber() >= G.price_heart && data->getHeartNumber() == 0) {
    // Keep the result in a named variable: a discarded temporary would end at this line, before
    // the two changes it has to cover.
    auto purchase = data->together();  // lives and coins change together or not at all
    data->AddHeartNumber(progress::GameDataManager::kMaxHearts);
    data->AddCoinNumber(-G.price_heart);
  }
  // Closes the panel whether or not the purchase went through.
  panel.setActive(false);
}

void MainMenu::Rate_me() {
  // The desktop has no store app: the store's web page of the game opens instead.
  engine::SdkSystem::of(engine()).links().open(Commondata.googleShareUrl);
  // Stored as soon as the link has been requested; whether the player really left a rating is not
  // known here.
  settings().setInt(kRateKey, 1);
  setShown(RatePanel, false);
}

// The flag is set only when there is a panel to show; set without one, it would stop the map's
// scrolling with nothing on screen to close.
void MainMenu::showTaskPanel() {
  if (!TaskPanel) return;
  TaskPanel->setActive(true);
  Commondata.UI_panel_show = true;
  TaskPanel->broadcastMessage("selectTask");
}

void MainMenu::hideTaskPanel() {
  setShown(TaskPanel, false);
  Commondata.UI_panel_show = false;
}

void MainMenu::FbInviteFriends() {
  // One such panel at a time: while the flag is set the press is dropped without even a click
  // sound. A player who is not signed in hears the click but gets no panel.
  if (Commondata.UI_panel_show) return;
  click();
  if (engine::SdkSystem::of(engine()).gameServices().isAuthenticated()) openGoogleFriendPanel();
}

void MainMenu::openGoogleFriendPanel() {
  setShown(GoogleFriendPanel, true);
  Commondata.UI_panel_show = true;
}

void MainMenu::closeGoogleFriendPanel() {
  setShown(GoogleFriendPanel, false);
  Commondata.UI_panel_show = false;
}

void MainMenu::openFaceBookPanel() {
  setShown(FaceBookPanel, true);
  Commondata.UI_panel_show = true;
}

void MainMenu::closeFaceBookPanel() {
  setShown(FaceBookPanel, false);
  Commondata.UI_panel_show = false;
}

// Does nothing while there is no ads service. start() and a return from pause both come through
// here.
void MainMenu::showBanner() {
  if (auto* ads = services::MobileAdsManager::Instance()) ads->ShowBannerAds(services::AdPosition::LowerCenter);
}

void MainMenu::DestroyAdsView() {
  if (auto* ads = services::MobileAdsManager::Instance()) ads->HideBannerAds();
}

}  // namespace menus
