#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace effects {

// A swarm of bees that never lands: a new random path at the end of each flight, the third
// path half of the time.
class TheBeesPath : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> path_1, path_2, path_3;
  std::vector<engine::Sprite> ani_fly;
  int _now_fly_ain = 0;
  float Ani_Play_Speed = 0.1f;
  float Ani_Play_Time = 0;

  static constexpr float kFlightSeconds = 15;

  void awake() override;
  void start() override;
  void update() override;
  void complete();
};

}  // namespace effects
