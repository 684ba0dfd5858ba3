/*
 * Works out a UI element's size from its anchors and sizeDelta, and its place from the anchor
 * point plus the object's local position. That position is kept in the transform, not here, and
 * setting it leaves z alone. The screen queries place the element anew on each call.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void RectTransform::stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  // Margins of 10 left and 30 right with a centred pivot give a sizeDelta of -40 and an x of -10:
  // in a parent 200 wide the element is 160 wide and runs from 10 to 170.
  sizeDelta = {-(left + right), -(bottom + top)};
  // The pivot's offset from the anchor point that keeps both margins.
  setAnchoredPosition({left * (1 - pivot.x) - right * pivot.x, bottom * (1 - pivot.y) - top * pivot.y});
}

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::setAnchoredPosition(Vec2 p) {
  const Vec3 old = transform().localPosition();
  transform().setLocalPosition({p.x, p.y, old.z});
}

UiRect RectTransform::localRect(Vec2 parentSize) const {
  const Vec2 size{parentSize.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                  parentSize.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
  // The pivot is the origin: width 100 with pivot.x 0.25 runs from -25 to 75.
  return {-pivot.x * size.x, -pivot.y * size.y, (1 - pivot.x) * size.x, (1 - pivot.y) * size.y};
}

Affine RectTransform::toParent(const UiRect& parentRect) const {
  const Vec2 pmin{parentRect.xMin, parentRect.yMin};
  const Vec2 psize{parentRect.width(), parentRect.height()};
  const Vec2 anchor{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                    anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
  const Vec2 anchorPoint{pmin.x + psize.x * anchor.x, pmin.y + psize.y * anchor.y};
  const Vec3 scale = transform().localScale();
  // Applied right to left: scale, turn, then move. Scaling after the turn would skew an element
  // with unequal scales.
  return Affine::translation(anchorPoint + anchoredPosition()) * Affine::rotation(transform().localRotation()) *
         Affine::scale({scale.x, scale.y});
}

std::optional<Vec2> RectTransform::screenPosition() const {
  auto placed = placeOnScreen(gameObject());
  if (!placed) return std::nullopt;
  return placed->toScreen.apply({0, 0});
}

std::optional<UiRect> RectTransform::screenRect() const {
  auto placed = placeOnScreen(gameObject());
  if (!placed) return std::nullopt;
  return boundsOnScreen(placed->toScreen, placed->rect);
}

}  // namespace engine
