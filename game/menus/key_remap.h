#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/input_action.h"
#include "engine/input/key_map.h"
#include "engine/ui/label.h"

namespace menus {

// The key panel: a row for each action showing its key. Choosing a row waits for the next key
// pressed, which becomes the action's key, saved and in use at once; Escape (or the pad's back)
// while waiting keeps the old key. A refused key is named on the panel with the reason.
class KeyRemap : public engine::Behaviour {
 public:
  struct Row {
    engine::InputAction action;
    engine::Ref<engine::Label> key;
  };
  std::vector<Row> rows;
  engine::Ref<engine::Label> status;
  std::shared_ptr<engine::AudioClip> btn_click;

  void start() override;
  void update() override;
  void onDestroy() override;

  void choose(engine::InputAction action);
  void restoreDefaults();
  // Stops waiting for a key (the panel is closing).
  void stopWaiting();
  std::optional<engine::InputAction> waitingFor() const { return waiting_; }
  // Shows the keys as bound now, and the hint.
  void refresh();

  // "Aim left", "Fire", ...: the rows' words.
  static std::string actionTitle(engine::InputAction action);
  // The action's first key, and how many more it has ("Space +2").
  static std::string keysText(const engine::KeyMap& map, engine::InputAction action);

  static constexpr const char* kHint = "Choose an action, then press a key.";

 private:
  void bindCaptured(SDL_Keycode key);
  void use(const engine::KeyMap& map);
  void showKeys();
  std::optional<engine::InputAction> waiting_;
};

}  // namespace menus
