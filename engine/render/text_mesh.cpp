#include "engine/render/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
std::optional<Bounds> TextMesh::bounds() const {
  if (text_.empty()) return std::nullopt;
  // Measured roughly: the text is only drawn where a font exists, but culling needs a size now.
  std::size_t longest = 0, line = 0, lines = 1;
  for (char c : text_) {
    if (c == '\n') {
      ++lines;
      line = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      longest = std::max(longest, ++line);
    }
  }
  const Vec3 scale = transform().lossyScale();
  const Vec2 size{fontSize_ * 0.65f * float(longest) * std::fabs(scale.x),
                  fontSize_ * 1.2f * float(lines) * std::fabs(scale.y)};
  return rotatedBounds(transform().position().xy(), size, anchor_, transform().rotation());
}

void TextMesh::draw(DrawContext& context) {
  if (text_.empty() || color_.a <= 0) return;
  const Vec3 scale = transform().lossyScale();
  const float pixels = fontSize_ * std::fabs(scale.y) * context.view.pixelsPerUnit;
  if (pixels < 1) return;
  const TextTexture t =
      context.graphics.texts().get(text_, textStyle(toPixels(pixels), color_, outline_, outlineColor_));
  if (t.texture == nullptr) return;
  // The texture is drawn at the size it was made for, scaled only by x against y.
  const float sx = scale.y != 0 ? scale.x / std::fabs(scale.y) : 1.0f;
  Color alpha{1, 1, 1, color_.a};
  drawTexture(context.sdl, t.texture, context.view.toPixel(transform().position().xy()),
              {float(t.w) * sx, float(t.h) * (scale.y < 0 ? -1.0f : 1.0f)}, transform().rotation(), anchor_, alpha);
}

}  // namespace engine
