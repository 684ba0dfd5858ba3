#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace progress {

// Lives and the time until they are full on a panel (the no-lives panel), every frame.
class LifeTime : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> life_time;
  engine::Ref<engine::Label> lift_number;
  std::string heart_time_fen = "00";
  std::string heart_time_miao = "00";
  std::int32_t number = 0;

  void start() override { number = 0; }
  void update() override;
};

}  // namespace progress
