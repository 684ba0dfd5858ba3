/*
 * Watches whether an object is in view and passes each change, once, to the behaviour in
 * PanelParent.
 */
#include "game/effects/sprite_control.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

namespace effects {

void SpriteControl::tell(bool visible) {
  // Repeats stop here, so update() can report on every frame; seen_ starts false, so an initial
  // "not visible" sends nothing.
  if (visible == seen_) return;
  seen_ = visible;
  if (engine::Behaviour* page = PanelParent.get()) page->receive(visible ? "OnChildsVisible" : "OnChildsInVisible");
}

void SpriteControl::update() {
  const auto* rect = gameObject().getBehaviour<engine::RectTransform>();
  if (rect == nullptr) return;  // a sprite hears from its renderer instead
  const engine::Canvas* canvas = gameObject().getBehaviourInParent<engine::Canvas>();
  const std::optional<engine::UiRect> onScreen = rect->screenRect();
  // Without a canvas or a screen rectangle the last known state stands.
  if (canvas == nullptr || !onScreen) return;
  const engine::UiRect screen = engine::boundsOnScreen(canvas->toScreen(), canvas->rect());
  tell(!onScreen->intersect(screen).empty());
}

}  // namespace effects
