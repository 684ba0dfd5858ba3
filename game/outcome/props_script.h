#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/label.h"

namespace outcome {

// The count badge of a booster button: "Image_clour" shows the colour balls owned,
// "Image_clean" the clean balls; any other object shows nothing.
class Propsscript : public engine::Behaviour {
 public:
  engine::Ref<engine::Label> textNumber;

  void start() override;
  void update() override;
};

}  // namespace outcome
