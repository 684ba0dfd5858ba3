#pragma once

#include <memory>

#include "engine/core/behaviour.h"

namespace engine {
class AudioClip;
}

namespace tutorial {

// On the goal panel: its animation ends with "closeAnimation", which hands the level over to
// the guide the first time in a visit of the play scene, else starts play.
class endanim : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AudioClip> levelSound;

  void awake() override;

  void closeAnimation();
  void playLevelSound();
};

}  // namespace tutorial
