#pragma once

#include "game/attempt/play_clips.h"

namespace attempt {
struct LevelState;
struct PlayFields;
struct ResolveState;
}  // namespace attempt

namespace outcome {

class EndScene;

// The loss: first the offer of more shots or more time, then, declined or unpaid, the lose
// panel. A purchase puts the attempt back into play.
class LoseSequence {
 public:
  LoseSequence(attempt::LevelState& level, attempt::ResolveState& resolve, attempt::PlayFields& fields,
               const attempt::PlayClips& clips, EndScene& scene)
      : level_(level), resolve_(resolve), fields_(fields), clips_(clips), scene_(scene) {}

  // What the offer tells: the rows still occupied, or how much of the goal is left.
  void loseCallback(int boardCount, int boardMaxRow);
  void resetbuyBallData();
  void resetbuyTimeData();
  // With no ads manager there is no full-screen ad to wait for: the lose panel opens at once.
  void CancerPlayBuy();
  void LoseCall();

 private:
  attempt::LevelState& level_;
  attempt::ResolveState& resolve_;
  attempt::PlayFields& fields_;
  const attempt::PlayClips& clips_;
  EndScene& scene_;
};

}  // namespace outcome
