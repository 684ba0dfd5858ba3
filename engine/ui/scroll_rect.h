#pragma once

#include "engine/core/ref.h"
#include "engine/ui/affine.h"
#include "engine/ui/selectable.h"

namespace engine {

// A window (the viewport, usually with a RectMask) onto a larger content element that the player
// drags; it glides on after release (inertia) and springs back when dragged past its ends.
// Velocity is in the content's parent units per second. Runs on real time, so it scrolls while
// the game is paused.
class ScrollRect : public Selectable {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<GameObject> content;
  Ref<GameObject> viewport;  // default: this object
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 1;
  Vec2 velocity;

  void stopMovement() { velocity = {}; }
  bool dragging() const { return dragging_; }

  void update() override;
  bool wantsDrag() const override { return true; }
  void onBeginDrag(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onEndDrag(const PointerEventData& e) override;
  void onScroll(Vec2 wheel) override;
  // Scrolls just far enough that the element (inside the content) is wholly in the window.
  void scrollToShow(const GameObject& element);

 private:
  struct Frame {
    Affine parentToScreen, screenToParent;
    UiRect view, content;  // in the content's parent units
  };
  std::optional<Frame> frame() const;
  // How far the content must move (parent units) to sit inside its bounds after moving by delta.
  Vec2 offset(const Frame& f, Vec2 delta) const;
  Vec2 contentPosition() const;
  void setContentPosition(Vec2 p);

  bool dragging_ = false;
  Vec2 dragStartContent, dragStartPointer, previous_;
  bool havePrevious_ = false;
};

}  // namespace engine
