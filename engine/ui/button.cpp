/*
 * Turns pointer events into a pressed state, handler calls and a look for the target graphic. The
 * look is recomputed from current state every update, and at once on press and release, so direct
 * changes to interactable or the colours show by the next update.
 */
#include "engine/ui/button.h"

#include <exception>
#include <string>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace engine {

void Button::awake() {
  if (!targetGraphic) targetGraphic = gameObject().getBehaviour<Graphic>();
}

bool Button::click() {
  if (!isInteractable()) return false;
  // A handler may clear or add handlers; run the ones bound at the click.
  const auto handlers = handlers_;
  for (const auto& h : handlers) {
    // Calling an empty std::function would throw and be logged as a failed handler.
    if (!h) continue;
    try {
      h();
    } catch (const std::exception& e) {
      log::error("button '" + gameObject().name() + "' handler failed: " + e.what());
    }
  }
  return true;
}

void Button::update() { applyLook(); }

void Button::applyLook() {
  // Looked up again while unset, for a graphic added after awake().
  if (!targetGraphic) targetGraphic = gameObject().getBehaviour<Graphic>();
  Graphic* graphic = targetGraphic.get();
  if (graphic == nullptr) return;
  const bool disabled = !interactable;
  graphic->setStateTint(disabled ? disabledColor : pressed() ? pressedColor : normalColor);
  if (auto* image = dynamic_cast<Image*>(graphic)) {
    image->overrideSprite = disabled && disabledSprite                ? disabledSprite
                            : !disabled && pressed() && pressedSprite ? pressedSprite
                                                                      : Sprite{};
  }
}

void Button::onPointerDown(const PointerEventData&) {
  if (!isInteractable()) return;
  // pressed() needs both flags: sliding off clears only over_, so sliding back while held looks
  // pressed again.
  pressed_ = over_ = true;
  applyLook();
}

void Button::onPointerUp(const PointerEventData&) {
  pressed_ = over_ = false;
  applyLook();
}

void Button::onPointerClick(const PointerEventData&) { click(); }

}  // namespace engine
