#pragma once

#include "game/attempt/play_clips.h"

namespace attempt {
struct PlayFields;
struct ResolveState;
}  // namespace attempt

namespace outcome {

// What the goal check reads of the scene and may do to it.
class GoalScene {
 public:
  virtual ~GoalScene() = default;
  virtual int boardCount() const = 0;
  // Shots are left on the counter, or a bubble still waits in the firing or the waiting slot.
  virtual bool shotLeft() const = 0;
  virtual void playSound(const attempt::Clip& clip) = 0;
};

enum class Verdict { undecided, won, lost };

// The goal check of one physics step between shots: the star sounds as the score passes each
// threshold, then the rule of the level's goal type. Works on the attempt's plain state.
class GoalCheck {
 public:
  GoalCheck(attempt::PlayFields& fields, attempt::ResolveState& resolve, const attempt::PlayClips& clips,
            GoalScene& scene)
      : fields_(fields), resolve_(resolve), clips_(clips), scene_(scene) {}

  Verdict WinOrLose(float stepSeconds);

  Verdict winorlose_one(float stepSeconds);
  Verdict winorlose_two();
  Verdict winorlose_three();
  Verdict winorlose_four();
  Verdict winorlose_five(float stepSeconds);

 private:
  void starSounds();

  attempt::PlayFields& fields_;
  attempt::ResolveState& resolve_;
  const attempt::PlayClips& clips_;
  GoalScene& scene_;
};

}  // namespace outcome
