#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/affine.h"

namespace engine {

// The root of a UI tree drawn over the world. Canvas units scale with the screen: with
// matchWidthOrHeight 0 the canvas is always referenceResolution.x units wide and as tall as the
// screen's aspect makes it (1 matches the height instead; values between blend). Children anchor
// to its edges through their RectTransforms. Higher sortingOrder draws later and is hit first.
class Canvas : public Behaviour {
 public:
  Canvas();
  ~Canvas() override;
  // Every canvas alive, of any scene, in the order made: laying out the UI need not search the
  // scenes' objects.
  static const std::vector<Canvas*>& all();

  Vec2 referenceResolution{480, 800};
  float matchWidthOrHeight = 0;
  int sortingOrder = 0;

  // Screen pixels per canvas unit now.
  float scaleFactor() const;
  // The canvas in its own units; origin at its centre.
  UiRect rect() const;
  // From canvas units to screen pixels (bottom-left origin, y up).
  Affine toScreen() const;
};

}  // namespace engine
