#include "engine/render/pixels.h"
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"

namespace engine {

Bounds rotatedBounds(Vec2 position, Vec2 size, Vec2 pivot, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(a), s = std::sin(a);
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (float fx : {0.0f, 1.0f}) {
    for (float fy : {0.0f, 1.0f}) {
      const Vec2 local{(fx - pivot.x) * size.x, (fy - pivot.y) * size.y};
      const Vec2 p{position.x + local.x * c - local.y * s, position.y + local.x * s + local.y * c};
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
  }
  return b;
}

std::optional<Bounds> SpriteRenderer::bounds() const {
  if (!sprite_) return std::nullopt;
  const Vec3 scale = transform().lossyScale();
  const Vec2 size{sprite_.size().x * std::fabs(scale.x), sprite_.size().y * std::fabs(scale.y)};
  return rotatedBounds(transform().position().xy(), size, pivot_, transform().rotation());
}

void SpriteRenderer::draw(DrawContext& context) {
  if (!sprite_ || color_.a <= 0) return;
  const Vec3 scale = transform().lossyScale();
  Vec2 size{sprite_.size().x * scale.x * context.view.pixelsPerUnit,
            sprite_.size().y * scale.y * context.view.pixelsPerUnit};
  if (flipX_) size.x = -size.x;
  if (flipY_) size.y = -size.y;
  const int w = toPixels(std::fabs(size.x)), h = toPixels(std::fabs(size.y));
  if (w < 1 || h < 1) return;
  TextureCache& cache = context.graphics.textures();
  SDL_Texture* texture = cache.get(*sprite_.picture(), w, h);
  const Vec2 at = context.view.toPixel(transform().position().xy());
  if (texture == nullptr) return;
  if (const TextureCache::SolidCore* core = cache.solidCore(texture);
      core != nullptr &&
      drawTextureSplit(context.sdl, texture, core->texture, core->rect, at, size, transform().rotation(), pivot_, color_))
    return;
  drawTexture(context.sdl, texture, at, size, transform().rotation(), pivot_, color_);
}

}  // namespace engine
