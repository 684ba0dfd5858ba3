/*
 * Keeps an object flying path after path while its frames loop on a timer.
 */
#include "game/effects/the_bees_path.h"

#include "engine/core/engine.h"
#include "game/effects/frame_show.h"
#include "game/effects/theowl_path.h"

namespace effects {

void TheBeesPath::awake() {
  on("complete", [this] { complete(); });
}

void TheBeesPath::start() { flyAlong(gameObject(), path_1, kFlightSeconds, 7); }

void TheBeesPath::update() {
  Ani_Play_Time += engine().time().deltaTime();
  if (Ani_Play_Time < Ani_Play_Speed || ani_fly.empty()) return;
  Ani_Play_Time = 0;
  _now_fly_ain = (_now_fly_ain + 1) % static_cast<int>(ani_fly.size());
  showFrame(gameObject(), ani_fly[static_cast<std::size_t>(_now_fly_ain)]);
}

void TheBeesPath::complete() {
  const int pick = engine().random().range(1, 5);
  // pick runs from 1 to 4, so 3 and 4 both take path_3. A path needs a living node: without one
  // flyAlong() starts no tween, and no "complete" comes to launch the next flight.
  flyAlong(gameObject(), pick == 1 ? path_1 : pick == 2 ? path_2 : path_3, kFlightSeconds, 7);
}

}  // namespace effects
