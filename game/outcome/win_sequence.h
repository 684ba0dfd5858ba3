#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/attempt/play_clips.h"

namespace engine {
class GameObject;
}
namespace attempt {
struct LevelState;
struct PlayFields;
struct ScrollState;
}  // namespace attempt

namespace outcome {

class EndScene;

// The win: the board drops, the shots left fly off as the bonus, fireworks and the banner, then
// the win panel with the result stored. Its steps are invoked by name on `owner`, which answers
// "showNext0" to "showNext3" by calling them, and its routines run there.
class WinSequence {
 public:
  WinSequence(attempt::LevelState& level, attempt::ScrollState& scroll, attempt::PlayFields& fields,
              const attempt::PlayClips& clips, EndScene& scene, engine::Behaviour& owner)
      : level_(level), scroll_(scroll), fields_(fields), clips_(clips), scene_(scene), owner_(owner) {}

  void winCallback();
  void showNext0();
  void showNext1();
  void showNext2();
  void showNext3();

  void DropAllBull();
  void shooterAllBull();
  engine::Routine ShooterBegin(float wait);
  engine::Routine ShooterIng(float wait, int num);
  engine::Routine ShooterEnd(float wait);
  engine::Routine ShooterNumberDecreasee(float wait, int num);
  engine::Routine TopBallANimtion(engine::Ref<engine::GameObject> marker, float wait);
  void randomPlayFireWord();
  engine::Routine GameComplateFireWorkChain();

  // Seconds between two bonus bubbles: 0.07, or less so that the throw takes at most 3 s.
  static float bonusStep(int num);
  // Nothing of a finished or abandoned win may run on into a new attempt.
  void reset();

 private:
  void showMarkers();

  attempt::LevelState& level_;
  attempt::ScrollState& scroll_;
  attempt::PlayFields& fields_;
  const attempt::PlayClips& clips_;
  EndScene& scene_;
  engine::Behaviour& owner_;
  engine::Ref<engine::GameObject> win_xuanwo;
};

}  // namespace outcome
