#include "game/tutorial/guide_action.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/play/bubble_manager.h"

namespace tutorial {

void GuideAction::start() {
  fingerTouch = gameObject().findPath("Guider");
  panelBack = gameObject().findPath("PanelBack");
  controller = gameObject().scene().find("Controller");
  manager = controller ? controller->getBehaviour<play::BubbleManager>() : nullptr;
}

// The ray goes through the pointer itself, so the zone is found where the player sees it. The
// finger panel lies over the whole screen, so its touches count here although the UI has them.
void GuideAction::update() {
  engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || !manager) return;
  const engine::Input& input = engine::currentInput();
  const auto& touches = input.allTouches();
  const engine::Vec2 pointer = touches.empty() ? input.mousePosition() : touches.front().position;
  if (const auto hit = camera->raycast(pointer); hit && hit->tag == "touchzone") manager->isCanTouch = true;
}

void GuideAction::fixedUpdate() {
  if (dl <= 0.3f) {
    dl += engine().time().fixedDeltaTime();
    return;
  }
  dl = 0;
  const float finger = isSmall ? 1.0f : 0.8f, back = isSmall ? 1.0f : 0.9f;
  if (fingerTouch) fingerTouch->transform().setLocalScale({finger, finger, 1});
  if (panelBack) panelBack->transform().setLocalScale({back, back, 1});
  isSmall = !isSmall;
}

}  // namespace tutorial
