/*
 * Turns a list of scene nodes into a tween path and sends a bubble along it. The type picks the
 * nodes, the duration and the message for the end of the move. Node positions are read once, when
 * the move starts, so a node that shifts later does not bend a path already under way.
 */
#include "game/effects/bullpath.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/vec.h"
#include "engine/tween/tweens.h"

namespace effects {

namespace {

// World positions of the nodes still there; a removed node just drops out of the path.
std::vector<engine::Vec3> points(const std::vector<engine::Ref<engine::GameObject>>& nodes) {
  std::vector<engine::Vec3> out;
  for (const auto& node : nodes)
    if (node) out.push_back(node->transform().position());
  return out;
}

}  // namespace

void bullpath::pathMove(engine::GameObject& obj, int type) {
  const std::vector<engine::Ref<engine::GameObject>>* nodes = nullptr;
  float time = 0, looktime = 0;
  std::string oncomplete;
  switch (type) {
    case 1: nodes = &path, time = 0.5f, looktime = 0.6f, oncomplete = "complete"; break;
    case 2: nodes = &path_back, time = 0.5f, looktime = 0.6f; break;
    case 3: nodes = &path_shoot, time = 0.05f, looktime = 0.1f, oncomplete = "canShootbull"; break;
    default: return;
  }
  std::vector<engine::Vec3> route = points(*nodes);
  // With no node left there is no tween, and so no completion message either.
  if (route.empty()) return;
  engine::Tweens& tweens = engine().tweens();
  tweens.moveTo(obj, {.time = time,
                      .easetype = "easeInOutSine",
                      .islocal = false,
                      .oncomplete = oncomplete,
                      .path = std::move(route),
                      .orienttopath = false,
                      .looktime = looktime});
}

}  // namespace effects
