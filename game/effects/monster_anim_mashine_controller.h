#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"
#include "game/effects/shooter_host.h"

namespace effects {

// The monster's moods: one integer "anim_tag" on its own animation state machine, an idle
// flourish every 10 s, happy and scared on the board's say, and a final death.
class MonsterAnimMashineController : public engine::Behaviour {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  static constexpr int kIdle = 0, kTongue = 1, kWobble = 2, kImpatient = 3, kHappy = 4, kScared = 5, kDead = 6;

  Clip Impatient, Laugh, Tongue, Death;
  engine::Ref<engine::GameObject> controller;
  HostRef manager;
  engine::Ref<engine::Animator> monster_anim;
  float idle1_time = 0;
  int tagNum = 1;

  void scare();
  void happy();
  void dead();

  // The current "anim_tag"; 0 without a state machine.
  int animTag() const;

  void awake() override;
  void start() override;
  void update() override;

 private:
  void setAnimTag(int value);
};

}  // namespace effects
