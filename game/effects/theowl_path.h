#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"

namespace effects {

// The owl of the map: sits with one of two idle loops, and now and then flies one of three
// paths, choosing at random at the end of each loop and each flight.
class TheowlPath : public engine::Behaviour {
 public:
  using Path = std::vector<engine::Ref<engine::GameObject>>;

  Path path_1, path_2, path_3;
  std::vector<engine::Sprite> ani_fly;
  int _now_fly_ain = 0;
  std::vector<engine::Sprite> ani_idle1;
  int _now_idle_ain_1 = 0;
  std::vector<engine::Sprite> ani_idle2;
  int _now_idle_ain_2 = 0;
  float Ani_Play_Speed = 0.1f;
  float Ani_Play_Time = 0;
  bool fly = false, idle1 = false, idle2 = false;

  static constexpr float kFlightSeconds = 25;

  void awake() override;
  void start() override;
  void update() override;
  void complete();

 private:
  void idleStep(const std::vector<engine::Sprite>& frames, int& counter);
  void startFlight();
};

// Follows a path of node objects in world space (paths of the scenery, shared by the owl and
// the bees): the nodes that still exist, "complete" at the end.
void flyAlong(engine::GameObject& object, const std::vector<engine::Ref<engine::GameObject>>& nodes, float seconds,
              float looktime);

}  // namespace effects
