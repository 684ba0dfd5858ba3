/*
 * Handles the title screen's buttons and its back key. The panels are only switched on and off
 * here, and a panel missing from the scene is skipped. StartButton() leads to the map scene, whose
 * MainMenu::ButtonExitYes() loads a scene in turn on the way out.
 */
#include "game/menus/start_game_scripte.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/sdk/sdk_system.h"
#include "game/audio/audio_manager.h"
#include "game/core/g.h"
#include "game/menus/main_menu.h"

namespace menus {

void StartGameScripte::click() {
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlaySound(btn_click);
}

void StartGameScripte::start() {
  // Comes before the music call so that Commondata already holds the saved switches when playback
  // is asked for.
  readSoundSwitches();
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlayMusic(uibgclip, 1);
}

// A press, not a hold: a back key still down from the map must not open the dialog at once.
void StartGameScripte::update() {
  engine::RenderSystem* render = engine().findSystem<engine::RenderSystem>();
  // Pressing back again while the dialog is open changes nothing; ExitGameNo() is what hides it.
  if (render != nullptr && render->input().backKeyDown() && panel_Exit) panel_Exit->setActive(true);
}

void StartGameScripte::StartButton() {
  click();
  engine().scenes().loadScene("MainMenuScene");
}

void StartGameScripte::OpenMorePanel() {
  if (panel_more) panel_more->setActive(true);
}

void StartGameScripte::CloseMorePanel() {
  if (panel_more) panel_more->setActive(false);
}

void StartGameScripte::OPenMOreURl(int url) {
  // The index comes from the button's setup, so one outside the list is ignored: with three
  // entries, -1 and 3 open nothing.
  if (url < 0 || url >= static_cast<int>(core::G.more_game_url.size())) return;
  engine::SdkSystem::of(engine()).links().open(core::G.more_game_url[static_cast<std::size_t>(url)]);
}

void StartGameScripte::ExitGameYes() { engine().quit(); }

void StartGameScripte::ExitGameNo() {
  if (panel_Exit) panel_Exit->setActive(false);
}

}  // namespace menus
