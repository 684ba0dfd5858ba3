/*
 * Launches a star along a node path when the score reaches the star's share of the maximum.
 * start() first puts the path's end node on the HUD place, since fly() copies the node positions
 * at launch. The rest runs on messages: the swelling tween sends "scaleComplete", which starts the
 * shrinking one, and that sends "complete", which lights the HUD star.
 */
#include "game/effects/star_move.h"

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/core/commondata.h"
#include "game/effects/star_manager.h"

namespace effects {

using core::Commondata;

namespace {

constexpr std::size_t kEndNode = 5;

}  // namespace

void StarMove::awake() {
  on("scaleComplete", [this] {
    engine::scaleTo(
        gameObject(),
        {.scale = engine::Vec3{0.1f, 0.1f, 0.1f}, .time = 0.5f, .easetype = "easeInOutSine", .oncomplete = "complete"});
  });
  on("complete", [this] {
    if (ShooterHost* host = BubleManager.get()) host->setStarImage(star_, true);
  });
}

void StarMove::start() {
  BubleManager = HostRef(gameObject().scene().findWithTag("BallController"));
  StarManager = gameObject().scene().behaviourOfType<starManager>();
  if (StarManager) AddPoint();
  isMoved = false;
}

void StarMove::AddPoint() {
  const starManager* manager = StarManager.get();
  // With fewer than six entries or a missing end node the path keeps its own end.
  if (manager == nullptr || path.size() <= kEndNode || !path[kEndNode]) return;
  const engine::Ref<engine::GameObject>& place = star_ == 1   ? manager->UIStar1
                                                 : star_ == 2 ? manager->UIStar2
                                                              : manager->UIStar3;
  const engine::GameObject* hud = place.get();
  const engine::Camera* camera = engine::Camera::main();
  if (hud == nullptr || camera == nullptr) return;
  // Through the screen, so the flight ends on the HUD star whatever the window's shape.
  const auto* rect = hud->getBehaviour<engine::RectTransform>();
  const std::optional<engine::Vec2> screen = rect != nullptr ? rect->screenPosition() : std::nullopt;
  if (!screen) return;
  engine::Vec3 world = camera->screenToWorldPoint({screen->x, screen->y, 0});
  // Drops the depth that came from the camera, leaving the node on the z = 0 plane.
  world.z = 0;
  path[kEndNode]->transform().setPosition(world);
}

void StarMove::update() {
  if (isMoved) return;
  // With a max_Fraction of 9000 the three stars go at 3000, 6000 and 9000.
  const float target = Commondata.max_Fraction * static_cast<float>(star_) / 3;
  if (Commondata.current_Fraction < target) return;
  isMoved = true;
  fly();
}

void StarMove::fly() {
  std::vector<engine::Vec3> points;
  for (const engine::Ref<engine::GameObject>& node : path)
    if (const engine::GameObject* n = node.get()) points.push_back(n->transform().position());
  engine::GameObject& self = gameObject();
  engine::moveTo(self,
                 {.time = 2, .easetype = "easeInOutSine", .path = points, .orienttopath = false, .looktime = 0.6f});
  // Swelling for 1.5 s and then shrinking for 0.5 s fills the 2 s of the flight, so the star
  // lights as it lands.
  engine::scaleTo(
      self,
      {.scale = engine::Vec3{250, 250, 250}, .time = 1.5f, .easetype = "easeInOutSine", .oncomplete = "scaleComplete"});
}

}  // namespace effects
