#pragma once

#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"

namespace engine {

// A value between minValue and maxValue shown by a fill (its anchors stretch from the left to the
// value) and a handle (anchored at the value). Dragging it sets the value when interactable.
class Slider : public Selectable {
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Ref<GameObject> fillRect;    // a child with a RectTransform
  Ref<GameObject> handleRect;  // optional
  std::function<void(float)> onValueChanged;

  float value() const { return value_; }
  // Clamped (and rounded with wholeNumbers); moves the fill and handle at once.
  void setValue(float v);
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void awake() override;
  bool wantsPress() const override { return true; }
  bool wantsDrag() const override { return true; }
  void onPointerDown(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;

 private:
  void place();
  void setFromScreen(Vec2 screen);
  float value_ = 0;
};

}  // namespace engine
