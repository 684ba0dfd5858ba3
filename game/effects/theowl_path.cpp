/*
 * Moves an object between two idle loops and flights, and supplies flyAlong(), the path tween.
 * update() steps the frames of the state whose flag is up; complete() picks the next state. An
 * idle reaches complete() by running out of frames, a flight by the "complete" message of its
 * tween.
 */
#include "game/effects/theowl_path.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "game/effects/frame_show.h"

namespace effects {

void flyAlong(engine::GameObject& object, const std::vector<engine::Ref<engine::GameObject>>& nodes, float seconds,
              float looktime) {
  std::vector<engine::Vec3> points;
  for (const auto& node : nodes)
    if (node) points.push_back(node->transform().position());
  // No tween means no "complete" message either, so a caller waiting for it stays where it is.
  if (points.empty()) return;
  object.scene().engine().tweens().moveTo(object, {.time = seconds,
                                                   .easetype = "easeInOutSine",
                                                   .islocal = false,
                                                   .oncomplete = "complete",
                                                   .path = std::move(points),
                                                   .orienttopath = false,
                                                   .looktime = looktime});
}

void TheowlPath::awake() {
  on("complete", [this] { complete(); });
}

void TheowlPath::start() {
  idle1 = true;
  _now_idle_ain_1 = 0;
}

void TheowlPath::update() {
  Ani_Play_Time += engine().time().deltaTime();
  if (Ani_Play_Time < Ani_Play_Speed) return;
  Ani_Play_Time = 0;
  if (fly && !ani_fly.empty()) {
    _now_fly_ain = (_now_fly_ain + 1) % static_cast<int>(ani_fly.size());
    showFrame(gameObject(), ani_fly[static_cast<std::size_t>(_now_fly_ain)]);
  }
  if (idle1) idleStep(ani_idle1, _now_idle_ain_1);
  // An idle1 loop that has just ended may have raised idle2, which then takes its first step in
  // this same tick.
  if (idle2) idleStep(ani_idle2, _now_idle_ain_2);
}

void TheowlPath::idleStep(const std::vector<engine::Sprite>& frames, int& counter) {
  if (frames.empty()) return;
  counter += 1;
  if (counter >= static_cast<int>(frames.size())) {
    complete();
    // complete() zeroes only the counter of the state it picks, so this one may still equal
    // frames.size(), one past the last index allowed below.
    counter = 0;
  }
  showFrame(gameObject(), frames[static_cast<std::size_t>(counter)]);
}

void TheowlPath::complete() {
  engine::Random& random = engine().random();
  fly = idle1 = idle2 = false;
  // Draws 1, 2 or 3: each idle has one chance in three, and so does a flight.
  switch (random.range(1, 4)) {
    case 1:
      idle1 = true;
      _now_idle_ain_1 = 0;
      break;
    case 2:
      idle2 = true;
      _now_idle_ain_2 = 0;
      break;
    default:
      fly = true;
      _now_fly_ain = 0;
      startFlight();
      break;
  }
}

void TheowlPath::startFlight() {
  const int which = engine().random().range(1, 4);
  flyAlong(gameObject(), which == 1 ? path_1 : which == 2 ? path_2 : path_3, kFlightSeconds, 1);
}

}  // namespace effects
