#include "game/effects/progress_change.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/core/commondata.h"

namespace effects {

void ProgressChange::start() { pao_slider = gameObject().getBehaviour<engine::Slider>(); }

void ProgressChange::update() {
  const auto& data = core::Commondata;
  // Before a level is built there is no scale yet: an empty bar.
  current_value = data.max_Fraction > 0 ? std::min(1.0f, data.current_Fraction / data.max_Fraction) : 0.0f;
  if (engine::Slider* slider = pao_slider.get()) slider->setValue(current_value);
}

}  // namespace effects
