#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace outcome {

// A number label of the play screen, kept up every frame: "ScoreText" and "WinScoreText" show
// the score, "winReward" the coins the win paid, any other object its own `number`.
class ScoreChange : public engine::Behaviour {
 public:
  int number = 0;
  engine::Ref<engine::Label> showText;

  void start() override;
  void update() override;
};

}  // namespace outcome
