#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Animation;
class AudioClip;
class GameObject;
}  // namespace engine

namespace outcome {

// The win panel's stars: the ones earned pop in one after another with a bell each, then the
// button row appears, after a full-screen ad on even levels when one is ready.
class winStarEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> winStarLeft, winStarMiddle, winStarRight;
  engine::Ref<engine::GameObject> BottomButton;  // hidden until the sequence ends
  int winStarNum = 0;
  float dealy = 0.5f;  // before the first star
  std::shared_ptr<engine::AudioClip> one1, one2, one3;

  void awake() override;
  void start() override;
  void update() override;
  engine::Routine playEffect();
  void GameWinCall();

 private:
  void DelayCall();
  void pop(const engine::Ref<engine::Animation>& star, const std::shared_ptr<engine::AudioClip>& sound);

  engine::Ref<engine::Animation> starLeft, starMiddle, starRight;
};

}  // namespace outcome
