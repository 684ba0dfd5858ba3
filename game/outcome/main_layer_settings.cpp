// The pause panel's switches (music, sound, colours, motion), the social panel and the share
// texts.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/sdk/sdk_system.h"
#include "engine/store/store_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/audio/audio_manager.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "game/core/palette.h"
#include "game/outcome/main_layer_manager.h"
#include "game/play/bubble_manager.h"
#include "game/progress/game_data_manager.h"
#include "game/progress/motion_setting.h"

namespace outcome {

using core::Commondata;
using core::G;

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->setActive(shown);
}

// The switch's picture for an on (1) or off (0) setting; any other value leaves it.
void showSwitch(const engine::Ref<engine::GameObject>& panel, const char* button, int value,
                const std::array<engine::Sprite, 2>& pictures) {
  if (value != G.open && value != G.close) return;
  // An empty panel, a missing button or a button without an Image ends in a null pointer, and the
  // picture then stays as it was.
  engine::GameObject* object = panel ? panel->findChild(button) : nullptr;
  engine::Image* image = object != nullptr ? object->getBehaviour<engine::Image>() : nullptr;
  // The picture pairs must be ordered with the "on" sprite first and the "off" sprite second.
  if (image != nullptr) image->sprite = pictures[value == G.open ? 0 : 1];
}

// The word goes into the child named "Label" below the button, so renaming either object in the
// scene stops the text from changing.
void showWord(const engine::Ref<engine::GameObject>& panel, const char* button, std::string_view word) {
  engine::GameObject* object = panel ? panel->findChild(button) : nullptr;
  engine::GameObject* child = object != nullptr ? object->findChild("Label") : nullptr;
  if (auto* label = child != nullptr ? child->getBehaviour<engine::Label>() : nullptr) label->text = std::string(word);
}

}  // namespace

void MainLayerManager::updataMusic() { showSwitch(planset, "ButtonBackMusic", Commondata.game_music, music_image); }
void MainLayerManager::updataSound() { showSwitch(planset, "ButtonSound", Commondata.game_sound, sound_image); }

// The new value is written to Commondata first, and both the store and the picture then read it
// from there. Any value other than G.open counts as off, so the next press switches the music on.
void MainLayerManager::ToggleMusic() {
  click();
  audio::AudioManager* audio = audio::AudioManager::Instance();
  if (Commondata.game_music == G.open) {
    Commondata.game_music = G.close;
    if (audio != nullptr) audio->stopMusic();
  } else {
    Commondata.game_music = G.open;
    if (audio != nullptr) audio->UnpauseMusic();
    // Switching on also asks the board for its background music, as the other branch stopped the
    // music rather than pausing it.
    if (play::BubbleManager* board = bullemanage.get()) board->playbgMusic();
  }
  engine::StoreSystem::of(engine()).settings().setInt(G.music_name, Commondata.game_music);
  updataMusic();
}

void MainLayerManager::ToggleSound() {
  click();  // with the old setting: switching off still clicks
  Commondata.game_sound = Commondata.game_sound == G.open ? G.close : G.open;
  updataSound();
  engine::StoreSystem::of(engine()).settings().setInt(G.sound_name, Commondata.game_sound);
}

void MainLayerManager::NextPalette() {
  click();
  // The palette must change before the label is refreshed, since updataPalette asks for the active
  // one.
  core::chooseNextPalette(engine::StoreSystem::of(engine()).settings());
  updataPalette();
}

void MainLayerManager::ToggleMotion() {
  click();
  engine::SettingsStore& store = engine::StoreSystem::of(engine()).settings();
  // The stored setting is its own source: it is read, inverted and saved, with no copy kept in
  // Commondata. The label is refreshed afterwards and so shows the new state.
  progress::saveReduceMotion(store, !progress::reducesMotion(store));
  updataMotion();
}

void MainLayerManager::updataPalette() { showWord(planset, "ButtonColours", core::paletteName(core::activePalette())); }

void MainLayerManager::updataMotion() {
  // "On" means that motion is reduced, not that movement is switched on.
  showWord(planset, "ButtonMotion", progress::reducesMotion(engine()) ? "On" : "Off");
}

// ---- social panel and sharing

void MainLayerManager::OpenFBLayer() { show(faceBookPanel, true); }
void MainLayerManager::CloseFBLayer() { show(faceBookPanel, false); }

std::string MainLayerManager::shareScoreText(float score, int level) {
  // Truncated, never rounded: 812.7 points were not 813.
  const long long points = std::isfinite(score) ? static_cast<long long>(score) : 0;
  return "I got " + std::to_string(points) + " points in level " + std::to_string(level) + ",can you beat it.";
}

// The stage named is the one after the last level passed: with 0 passed the text says 1, with 12
// passed it says 13.
std::string MainLayerManager::inviteText(const std::string& link, int passedLevel) {
  return "I found a Cool Bubble Game,the link is " + link + ", I was on " + std::to_string(passedLevel + 1) +
         " Stage. Wish play with you.Come join me!";
}

void MainLayerManager::ShareButton() {
  share("Glimmerpop", shareScoreText(Commondata.current_Fraction, Commondata.level_number));
}

void MainLayerManager::GooglePlusBtnClicked() {
  progress::GameDataManager* data = progress::GameDataManager::Instance();
  // Without a data manager the invitation counts 0 levels as passed and names stage 1.
  share("Share", inviteText(Commondata.googleShareUrl, data != nullptr ? data->getLevelNumber() : 0));
}

// On the desktop a share goes to the clipboard, for the player to paste where they like.
void MainLayerManager::share(const std::string& subject, const std::string& text) {
  click();
  // The argument order turns round here: this method takes the subject first, the link service
  // takes the text first. When the service returns false, no note appears.
  if (!engine::SdkSystem::of(engine()).links().share(text, subject)) return;
  // An earlier note's routine has to stop first, or it would hide the new note too soon: with two
  // shares one second apart, the second note would vanish a second early.
  stopRoutine(copiedNoteRoutine_);
  copiedNoteRoutine_ = startRoutine(showCopiedNote());
}

engine::Routine MainLayerManager::showCopiedNote() {
  show(copiedNote, true);
  co_await engine::Wait(kCopiedNoteTime);
  show(copiedNote, false);
}

}  // namespace outcome
