/*
 * Flies the heart along its waypoints and then loads the play scene. startMove() turns the
 * waypoints into local points and starts the tweens; the end of the move sends "complete", whose
 * handler closes the panel state and changes the scene. start() looks up the objects that
 * complete() uses.
 */
#include "game/menus/heartpath.h"

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_manager.h"
#include "game/core/commondata.h"
#include "game/menus/main_menu.h"
#include "game/progress/game_data_manager.h"

namespace menus {
namespace {

// A waypoint in the local units of the heart's parent, read off the screen: waypoints sit under
// parents anchored to different edges, whose transforms do not share one space.
std::optional<engine::Vec3> placeUnder(const engine::GameObject& node, const engine::Transform& parent) {
  const auto* rect = node.getBehaviour<engine::RectTransform>();
  const auto* canvas = parent.gameObject().getBehaviourInParent<engine::Canvas>();
  if (rect == nullptr || canvas == nullptr) return std::nullopt;
  // The point goes from the node's place on screen back through the canvas transform, then into
  // the parent's local space. A canvas transform without an inverse gives no point.
  const std::optional<engine::Vec2> screen = rect->screenPosition();
  const std::optional<engine::Affine> fromScreen = canvas->toScreen().inverse();
  if (!screen || !fromScreen) return std::nullopt;
  const engine::Vec2 p = fromScreen->apply(*screen);
  return parent.inverseTransformPoint({p.x, p.y, 0});
}

}  // namespace

void heartpath::awake() {
  // The name must match oncomplete in startMove(), or the flight would end without starting the
  // level.
  on("complete", [this] { complete(); });
}

void heartpath::start() {
  canvas = engine().scenes().find("CanvasMenu");
  if (canvas) mainMenu = canvas->getBehaviour<MainMenu>();
  if (PlayButton) buttonheartobj = PlayButton->findChild("buttonheart");
  if (progress::GameDataManager* data = progress::GameDataManager::Instance()) nextlevel = data->getLevelNumber() + 1;
}

void heartpath::startMove() {
  if (audio::AudioManager* audio = audio::AudioManager::Instance()) audio->PlaySound(btn_click);
  if (moving_) return;  // one flight, one level start
  engine::Transform* parent = transform().parent();
  std::vector<engine::Vec3> points;
  // A waypoint that is null or can't be placed is left out, and the flight joins the others: four
  // nodes with one null give three points.
  for (const auto& node : path)
    if (node && parent != nullptr)
      if (auto p = placeUnder(*node, *parent)) points.push_back(*p);
  // Set before the early exit too, so a second tap can't run complete() again. Nothing sets it
  // back, as the heart is destroyed at the end.
  moving_ = true;
  // With no usable waypoint the level still starts, just without the flight.
  if (points.empty()) {
    complete();
    return;
  }
  // The heart rests unseen until it flies.
  for (engine::Graphic* g : gameObject().getBehaviours<engine::Graphic>()) g->setEnabled(true);
  // Has to come before the points are moved into the tween below, which leaves the vector without
  // them.
  transform().setLocalPosition(points.front());
  engine::Tweens& tweens = engine().tweens();
  tweens.moveTo(gameObject(), {.time = kFlightSeconds,
                               .easetype = "easeInOutSine",
                               .islocal = true,
                               .oncomplete = "complete",
                               .path = std::move(points),
                               .orienttopath = false,
                               .looktime = 0.6f});
  // Runs as long as the move, so the heart reaches 0.8 of full size as it lands. It names no
  // oncomplete, so complete() is called for the move alone.
  tweens.scaleTo(gameObject(),
                 {.scale = engine::Vec3{0.8f, 0.8f, 1}, .time = kFlightSeconds, .easetype = "easeInQuart"});
}

void heartpath::complete() {
  core::Commondata.UI_panel_show = false;
  if (buttonheartobj) buttonheartobj->setActive(true);
  engine::Destroy(gameObject());
  engine().scenes().loadScene("MainPlayScene");
  if (MainMenu* menu = mainMenu.get()) menu->DestroyAdsView();
}

}  // namespace menus
