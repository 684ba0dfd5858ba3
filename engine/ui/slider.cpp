/*
 * Turns a number or a pointer position into a bounded value and moves the fill and handle to
 * match. A press or drag maps the screen point into the slider's own units, then goes through
 * setNormalizedValue to setValue, where value_ is written. The visuals move before onValueChanged
 * runs, so a handler finds them up to date.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void Slider::awake() { place(); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

void Slider::setValue(float v) {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN is caught first because std::clamp would pass it through; it becomes the low bound.
  v = std::isnan(v) ? lo : std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  place();
  if (changed && onValueChanged) {
    try {
      onValueChanged(value_);
    } catch (const std::exception& e) {
      log::error("slider '" + gameObject().name() + "' handler failed: " + e.what());
    }
  }
}

void Slider::place() {
  const float t = normalizedValue();
  if (fillRect) {
    if (auto* rt = fillRect->getBehaviour<RectTransform>()) {
      rt->anchorMin.x = 0;
      rt->anchorMax.x = t;
    }
  }
  if (handleRect) {
    if (auto* rt = handleRect->getBehaviour<RectTransform>()) rt->anchorMin.x = rt->anchorMax.x = t;
  }
}

void Slider::setFromScreen(Vec2 screen) {
  auto placed = placeOnScreen(gameObject());
  if (!placed) return;
  const auto inv = placed->toScreen.inverse();
  if (!inv || placed->rect.width() <= 0) return;
  const Vec2 local = inv->apply(screen);
  // With xMin -50 and width 200, a local x of 100 gives (100 + 50) / 200 = 0.75.
  setNormalizedValue((local.x - placed->rect.xMin) / placed->rect.width());
}

void Slider::onPointerDown(const PointerEventData& e) {
  if (isInteractable()) setFromScreen(e.position);
}

void Slider::onDrag(const PointerEventData& e) {
  if (isInteractable()) setFromScreen(e.position);
}

}  // namespace engine
