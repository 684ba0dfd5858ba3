#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}

namespace progress {

// A line at the top of every screen that tells the player when progress is not being saved
// (for as long as that lasts), and what became of a damaged save file (for a few seconds at
// the start). Lives on its own canvas, which survives scene loads.
class SaveNotice : public engine::Behaviour {
 public:
  static constexpr float kRecoveryShownSeconds = 8;

  // The one notice of this run, made on first call.
  static SaveNotice& ensure(engine::Engine& engine);

  void update() override;
  const std::string& shown() const { return shown_; }

 private:
  engine::Ref<engine::Label> label_;
  std::string shown_;
  float recoveryShownFor_ = 0;
};

}  // namespace progress
