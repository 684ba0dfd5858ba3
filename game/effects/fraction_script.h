#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/text_mesh.h"

namespace effects {

// A floating score: shows its points just after it appears, rises 80 units in 0.5 s and goes.
class FractionScript : public engine::Behaviour {
 public:
  float time = 0;
  engine::Ref<engine::TextMesh> t_mesh;
  bool is_can = true;
  int fraction_num = 0;

  void setNumber(int num) { fraction_num = num; }

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace effects
