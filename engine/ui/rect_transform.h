#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/ui/affine.h"

namespace engine {

// Where a UI element sits in its parent's rectangle. Anchors are fractions of the parent's
// rectangle; equal anchors pin the element to one point of it (a corner, an edge, the centre),
// different ones stretch it with the parent. The object's local position is the offset of the
// element's pivot from its anchor point, in canvas units, so tweens of local position move UI
// elements as they move anything else; local rotation and scale turn and scale it about the pivot.
// An object under a canvas without a RectTransform is a point at its parent's centre.
class RectTransform : public Behaviour {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  // size, plus the stretch between the anchors

  void setAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Stretched over the whole parent with these margins (canvas units).
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);

  // The element's rectangle in its own units (origin at its pivot) inside a parent of that size.
  UiRect localRect(Vec2 parentSize) const;
  // From the element's units to its parent's (parent origin at the parent's pivot).
  Affine toParent(const UiRect& parentRect) const;

  // Where this element's pivot is on the screen now, in pixels from the bottom left (the
  // positions game code reads off a UI element); none if it is not under an active canvas.
  std::optional<Vec2> screenPosition() const;
  // Its rectangle on screen (axis-aligned bounds), none if not under an active canvas.
  std::optional<UiRect> screenRect() const;
};

}  // namespace engine
