/*
 * Keeps a help label in step with the device used last. Pointer and gamepad have fixed texts,
 * while the keyboard text is built from the current key map, so a changed key shows up at the next
 * update.
 */
#include "game/outcome/controls_help.h"

#include "engine/render/render_system.h"
#include "engine/ui/label.h"

namespace outcome {

namespace {

// Names only the action's first key. front() needs a list that is not empty, so each action asked
// for here must have at least one key.
std::string keyOf(const engine::KeyMap& keys, engine::InputAction action) {
  return engine::KeyMap::keyName(keys.keys(action).front());
}

}  // namespace

std::string ControlsHelp::textFor(engine::InputDevice device, const engine::KeyMap& keys) {
  using engine::InputAction;
  switch (device) {
    case engine::InputDevice::pointer: return "Drag above the cannon to aim,\nlet go to fire";
    case engine::InputDevice::gamepad: return "Stick or pad: aim   A: fire\nX: swap   Start: pause   B: back";
    case engine::InputDevice::keyboard:
      return keyOf(keys, InputAction::aimLeft) + " / " + keyOf(keys, InputAction::aimRight) + ": aim   " +
             keyOf(keys, InputAction::fire) + ": fire\n" + keyOf(keys, InputAction::swap) + ": swap   " +
             keyOf(keys, InputAction::pause) + ": pause   " + keyOf(keys, InputAction::back) + ": back";
  }
  return "";
}

void ControlsHelp::update() {
  if (label == nullptr) return;
  const engine::Input& input = engine::currentInput();
  std::string text = textFor(input.lastDevice(), input.keyMap());
  // The text is built every frame but assigned only when it differs, so the label is left
  // untouched while nothing changes.
  if (text != label->text) label->text = std::move(text);
}

}  // namespace outcome
