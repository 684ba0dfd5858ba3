/*
 * Places a sprite on screen from its object's transform, and answers beforehand where it lies and
 * whether it hides everything behind it. Drawing turns the natural size into pixels, fetches a
 * texture for that size from the cache and passes it on with pivot, rotation and tint. The
 * covering test repeats this arithmetic without drawing, so a change to one belongs in the other.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/pixels.h"

namespace engine {

// Turns each corner about the pivot and widens the box to hold it: a centred 4 x 2 rectangle at
// the origin, turned 90 degrees, gives (-1, -2) to (1, 2).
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

bool SpriteRenderer::coversView(const DrawContext& context) const {
  if (!sprite_ || color_.a < 1 || flipX_ || flipY_ || std::fabs(std::fmod(transform().rotation(), 360.0f)) >= 0.01f)
    return false;
  const Vec3 scale = transform().lossyScale();
  const Vec2 size{sprite_.size().x * scale.x * context.view.pixelsPerUnit,
                  sprite_.size().y * scale.y * context.view.pixelsPerUnit};
  if (!(size.x > 0 && size.y > 0)) return false;
  const int w = toPixels(size.x), h = toPixels(size.y);
  // Peeking makes no texture, so the answer stays false until this exact size is cached.
  SDL_Texture* texture = context.graphics.textures().peek(*sprite_.picture(), w, h);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  int tw = 0, th = 0;
  if (texture == nullptr || SDL_GetTextureBlendMode(texture, &mode) != 0 || mode != SDL_BLENDMODE_NONE ||
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)
    return false;
  // Where drawTexture puts an unrotated copy.
  const Vec2 at = context.view.toPixel(transform().position().xy());
  // With a centred pivot and at = (400, 300), a 1000 x 800 sprite spans (-100, -100) to (900, 700)
  // and covers an 800 x 600 screen.
  const float x = std::round(at.x - pivot_.x * size.x), y = std::round(at.y - (1 - pivot_.y) * size.y);
  return x <= 0 && y <= 0 && x + std::round(size.x) >= float(context.view.screenW) &&
         y + std::round(size.y) >= float(context.view.screenH);
}

void SpriteRenderer::draw(DrawContext& context) {
  if (!sprite_ || color_.a <= 0) return;
  const Vec3 scale = transform().lossyScale();
  Vec2 size{sprite_.size().x * scale.x * context.view.pixelsPerUnit,
            sprite_.size().y * scale.y * context.view.pixelsPerUnit};
  if (flipX_) size.x = -size.x;
  if (flipY_) size.y = -size.y;
  // The cache gets magnitudes and the sign stays in size, so mirrored and plain sprites share a
  // texture.
  const int w = toPixels(std::fabs(size.x)), h = toPixels(std::fabs(size.y));
  if (w < 1 || h < 1) return;
  TextureCache& cache = context.graphics.textures();
  SDL_Texture* texture = cache.get(*sprite_.picture(), w, h);
  const Vec2 at = context.view.toPixel(transform().position().xy());
  if (texture == nullptr) return;
  drawTexture(context.sdl, texture, at, size, transform().rotation(), pivot_, color_);
}

}  // namespace engine
