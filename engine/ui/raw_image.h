#pragma once

#include <memory>

#include "engine/render/picture.h"
#include "engine/ui/graphic.h"

namespace engine {

// Any picture (a downloaded photo, a texture made at run time) over the element's rectangle,
// showing the part uvRect of it (fractions, y down).
class RawImage : public Graphic {
 public:
  std::shared_ptr<const Picture> texture;
  UiRect uvRect{0, 0, 1, 1};

  void drawUi(UiDrawContext& context, const UiNode& node) override;
  void hashLooks(LooksHash& hash) const override {
    Graphic::hashLooks(hash);
    hash.add(texture.get());
    hash.add(uvRect);
  }
};

}  // namespace engine
