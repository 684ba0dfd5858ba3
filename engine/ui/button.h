#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

// Calls its handlers when pressed and released over it. Looks pressed while held (its graphic
// tinted with pressedColor, or pressedSprite shown), greyed when not interactable.
class Button : public Selectable {
 public:
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.62f, 0.62f, 0.62f, 0.6f};
  Sprite pressedSprite;        // optional
  Sprite disabledSprite;       // optional
  Ref<Graphic> targetGraphic;  // default: the first graphic on this object

  void addOnClick(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
  void clearOnClick() { handlers_.clear(); }
  // Clicks it as the player would; false (and nothing happens) if it cannot be clicked now.
  bool click();
  bool pressed() const { return pressed_ && over_; }

  void awake() override;
  void update() override;
  bool wantsPress() const override { return true; }
  void onPointerDown(const PointerEventData&) override;
  void onPointerOver(bool over) override { over_ = over; }
  void onPointerUp(const PointerEventData&) override;
  void onPointerClick(const PointerEventData&) override;

  // Shows the current look now (the UI also does it every frame).
  void applyLook();

 private:
  std::vector<std::function<void()>> handlers_;
  bool pressed_ = false, over_ = false;
};

}  // namespace engine
