/*
 * Closes the goal panel and passes the level on. The panel's handlers are bound by name in awake;
 * closeAnimation hides the panel and then works through two flags of the BubbleManager on
 * "Controller": isFirstTouch opens the guide, otherwise isGuide is cleared.
 */
#include "game/tutorial/endanim.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/effects/play_clip.h"
#include "game/play/bubble_manager.h"

namespace tutorial {

namespace {

// The guide panel is hidden until it is needed, so it is looked up under the canvas too.
engine::GameObject* guidePanel(engine::Scene& scene) {
  if (engine::GameObject* shown = scene.find("Panel_Guide")) return shown;
  engine::GameObject* canvas = scene.find("Canvas");
  return canvas != nullptr ? canvas->findPath("Panel_Guide") : nullptr;
}

}  // namespace

void endanim::awake() {
  on("closeAnimation", [this] { closeAnimation(); });
  on("playLevelSound", [this] { playLevelSound(); });
}

void endanim::closeAnimation() {
  // A repeated call stops here; it would otherwise find isFirstTouch already false and clear
  // isGuide while the guide is still up.
  if (!gameObject().activeSelf()) return;
  gameObject().setActive(false);
  engine::Scene& scene = gameObject().scene();
  engine::GameObject* controller = scene.find("Controller");
  play::BubbleManager* manager = controller != nullptr ? controller->getBehaviour<play::BubbleManager>() : nullptr;
  if (manager == nullptr) return;
  engine::GameObject* guide = guidePanel(scene);
  if (manager->isFirstTouch && guide != nullptr) {
    manager->isFirstTouch = false;
    guide->setActive(true);
  } else {
    manager->isGuide = false;
  }
}

void endanim::playLevelSound() { effects::playClip(engine(), levelSound); }

}  // namespace tutorial
