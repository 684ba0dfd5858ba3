#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/fill_geometry.h"
#include "engine/ui/graphic.h"

namespace engine {

// A sprite stretched over the element's rectangle (a plain tinted rectangle without one).
// Filled images show only fillAmount of it: horizontally, vertically or as a clock sweep.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };

  Sprite sprite;
  Sprite overrideSprite;  // shown instead of sprite while set (a button's pressed look)
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // see fillPolygon
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  Image() = default;
  explicit Image(Sprite s) : sprite(std::move(s)) {}

  void drawUi(UiDrawContext& context, const UiNode& node) override;
  void hashLooks(LooksHash& hash) const override {
    Graphic::hashLooks(hash);
    hash.add(sprite.picture());
    hash.add(overrideSprite.picture());
    hash.add(type);
    hash.add(fillMethod);
    hash.add(fillOrigin);
    hash.add(fillAmount);
    hash.add(fillClockwise);
    hash.add(preserveAspect);
  }
};

}  // namespace engine
