#pragma once

#include "engine/core/behaviour.h"

namespace outcome {

// The win banner: its own animation ends with "youWinClose", which hides it.
class YouWin : public engine::Behaviour {
 public:
  void awake() override;
  void youWinClose();
};

}  // namespace outcome
