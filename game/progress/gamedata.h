#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace progress {

// Shows a progress value on its label, picked by the object's name ("Text_heart", "Text_coin",
// "TextReward", "TextFenshu", "scoreText"), refreshed once a second. On "Text_heart" it also
// drives the lives refill clock while a life is missing.
class Gamedata : public engine::Behaviour {
 public:
  std::int32_t number = 0;
  float add_time = 0;

  void start() override;
  void update() override;

 private:
  void refresh();
};

}  // namespace progress
