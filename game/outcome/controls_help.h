#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/input/input_action.h"
#include "engine/input/key_map.h"

namespace engine {
class Label;
}

namespace outcome {

// The controls for the hands the player used last (mouse or touch, keys as they are bound now,
// or a gamepad), on a label of the pause panel.
class ControlsHelp : public engine::Behaviour {
 public:
  engine::Label* label = nullptr;

  void update() override;

  static std::string textFor(engine::InputDevice device, const engine::KeyMap& keys);
};

}  // namespace outcome
