#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/ui/label.h"

namespace effects {

// The figure on the map that walks on to the next level after a first win. On arrival it
// makes sure the result is kept (a result the win already stored is not counted again),
// moves the current level on and, after the win panel's next button, opens the next level.
class Dogpath : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> planbg, planplay, noEnoughHeart;
  std::shared_ptr<engine::AudioClip> dialog_show;
  engine::Ref<engine::Label> textLevel;
  engine::Vec3 setVec;
  std::shared_ptr<engine::AudioClip> btn_click;

  static constexpr float kStartDelay = 0.2f;
  static constexpr float kWalkSeconds = 0.8f;
  static constexpr float kLastWalkSeconds = 0.5f;
  static constexpr float kAboveMarker = 80;

  void awake() override;
  void start() override;
  void DogMove();
  void complete();

  bool walking() const { return walking_; }

 private:
  bool walking_ = false;
};

}  // namespace effects
