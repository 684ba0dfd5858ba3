/*
 * Lets the player give an action a new key. choose() starts a wait and asks the input to capture
 * the next key; update() polls for it and passes it to bindCaptured(), which saves and applies the
 * new map or reports why not. waiting_ holds the action being changed and is empty otherwise, so
 * code that ends the wait clears it before the rows are redrawn.
 */
#include "game/menus/key_remap.h"

#include <cctype>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/store/store_system.h"
#include "game/audio/audio_manager.h"
#include "game/progress/saved_key_map.h"

namespace menus {

namespace {

engine::Input& input() { return engine::currentInput(); }

std::string sentence(std::string text) {
  // The cast matters because toupper() is undefined for negative char values.
  if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
  return text + ".";
}

}  // namespace

std::string KeyRemap::actionTitle(engine::InputAction action) {
  switch (action) {
    case engine::InputAction::aimLeft: return "Aim left";
    case engine::InputAction::aimRight: return "Aim right";
    case engine::InputAction::fire: return "Fire";
    case engine::InputAction::swap: return "Swap";
    case engine::InputAction::pause: return "Pause";
    case engine::InputAction::back: return "Back";
  }
  return "";
}

// Shows the first key and a count of the others: three keys A, B and C give "A +2".
std::string KeyRemap::keysText(const engine::KeyMap& map, engine::InputAction action) {
  const std::vector<SDL_Keycode>& keys = map.keys(action);
  if (keys.empty()) return "";
  std::string text = engine::KeyMap::keyName(keys.front());
  if (keys.size() > 1) text += " +" + std::to_string(keys.size() - 1);
  return text;
}

void KeyRemap::start() { refresh(); }

void KeyRemap::refresh() {
  // Done first, or the chosen row would still read "Press a key".
  stopWaiting();
  showKeys();
  if (status) status->text = kHint;
}

void KeyRemap::showKeys() {
  const engine::KeyMap& map = input().keyMap();
  for (const Row& row : rows)
    if (row.key) row.key->text = waiting_ == row.action ? "Press a key" : keysText(map, row.action);
}

void KeyRemap::choose(engine::InputAction action) {
  if (auto* audio = audio::AudioManager::Instance()) audio->PlaySound(btn_click);
  // Choosing another row during a wait simply replaces the action; the first one keeps its keys.
  waiting_ = action;
  input().captureNextKey();
  showKeys();
  if (status) status->text = "Press the new key, or Escape to keep it.";
}

void KeyRemap::stopWaiting() {
  // Capture is stopped only if this screen is waiting, so repeated calls do nothing more.
  if (waiting_) input().stopKeyCapture();
  waiting_.reset();
}

// Otherwise the input would go on capturing for a screen that is gone.
void KeyRemap::onDestroy() { stopWaiting(); }

void KeyRemap::use(const engine::KeyMap& map) {
  progress::saveKeyMap(engine::StoreSystem::of(engine()).settings(), map);
  input().setKeyMap(map);
}

// Needs waiting_ to be set, which update() checks before calling.
void KeyRemap::bindCaptured(SDL_Keycode key) {
  const engine::InputAction action = *waiting_;
  waiting_.reset();
  // Escape means cancel here, so it never reaches bind().
  if (key == SDLK_ESCAPE) {
    showKeys();
    if (status) status->text = actionTitle(action) + " keeps its key.";
    return;
  }
  // bind() works on a copy, so a refused key leaves the map in use and the saved one as they were.
  engine::KeyMap map = input().keyMap();
  std::string error;
  if (!map.bind(action, key, error)) {
    showKeys();
    if (status) status->text = sentence(error);
    return;
  }
  use(map);
  showKeys();
  if (status) status->text = actionTitle(action) + " is now " + engine::KeyMap::keyName(key) + ".";
}

void KeyRemap::restoreDefaults() {
  if (auto* audio = audio::AudioManager::Instance()) audio->PlaySound(btn_click);
  stopWaiting();
  // A newly built KeyMap stands for the defaults; it is saved as well as applied, replacing the
  // stored choice.
  use(engine::KeyMap{});
  showKeys();
  if (status) status->text = "The default keys are back.";
}

void KeyRemap::update() {
  if (!waiting_) return;
  engine::Input& in = input();
  // A captured key is looked for first, so that it is bound even if capturing has ended by now.
  if (const std::optional<SDL_Keycode> key = in.takeCapturedKey()) {
    bindCaptured(*key);
  } else if (in.actionDown(engine::InputAction::back)) {  // the pad's back; keys are being captured
    // No key was captured on this path, so capture is stopped by hand; passing Escape then cancels
    // just as the keyboard does.
    in.stopKeyCapture();
    bindCaptured(SDLK_ESCAPE);
  } else if (!in.capturingKey()) {  // someone else ended the wait
    waiting_.reset();
    showKeys();
  }
}

}  // namespace menus
