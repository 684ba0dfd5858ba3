#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace effects {

// The score bar: the share of the attempt's score scale reached so far, full at most.
class ProgressChange : public engine::Behaviour {
 public:
  engine::Ref<engine::Slider> pao_slider;
  float current_value = 0;

  void start() override;
  void update() override;
};

}  // namespace effects
