#include "engine/render/draw_context.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec.h"

namespace engine {
namespace {

Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void drawTexture(SDL_Renderer* r, SDL_Texture* texture, Vec2 pivotPixel, Vec2 sizePixels, float degrees,
                 Vec2 pivot, const Color& tint) {
  if (texture == nullptr || tint.a <= 0) return;
  int flip = SDL_FLIP_NONE;
  if (sizePixels.x < 0) {
    flip |= SDL_FLIP_HORIZONTAL;
    sizePixels.x = -sizePixels.x;
    pivot.x = 1 - pivot.x;
  }
  if (sizePixels.y < 0) {
    flip |= SDL_FLIP_VERTICAL;
    sizePixels.y = -sizePixels.y;
    pivot.y = 1 - pivot.y;
  }
  if (sizePixels.x < 0.01f || sizePixels.y < 0.01f) return;
  // Pivot measured from the top left in pixels, as SDL wants it.
  const SDL_FPoint center{pivot.x * sizePixels.x, (1 - pivot.y) * sizePixels.y};
  SDL_FRect dst{pivotPixel.x - center.x, pivotPixel.y - center.y, sizePixels.x, sizePixels.y};
  SDL_SetTextureColorMod(texture, channel(tint.r), channel(tint.g), channel(tint.b));
  SDL_SetTextureAlphaMod(texture, channel(tint.a));
  // An opaque picture drawn see-through must blend for this one copy (the mode is taken per copy).
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(texture, &mode);
  const bool restore = mode == SDL_BLENDMODE_NONE && channel(tint.a) < 255;
  if (restore) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  float angle = -std::fmod(degrees, 360.0f);
  if (std::fabs(angle) < 0.01f && flip == SDL_FLIP_NONE) {
    // Snapped to whole pixels, an unrotated copy is a plain blit in the software renderer.
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
    dst.w = std::round(dst.w);
    dst.h = std::round(dst.h);
    SDL_RenderCopyF(r, texture, nullptr, &dst);
  } else {
    SDL_RenderCopyExF(r, texture, nullptr, &dst, angle, &center, SDL_RendererFlip(flip));
  }
  if (restore) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

bool drawTextureSplit(SDL_Renderer* r, SDL_Texture* texture, SDL_Texture* core, const SDL_Rect& coreRect,
                      Vec2 pivotPixel, Vec2 sizePixels, float degrees, Vec2 pivot, const Color& tint) {
  if (texture == nullptr || core == nullptr || sizePixels.x <= 0 || sizePixels.y <= 0) return false;
  if (channel(tint.r) != 255 || channel(tint.g) != 255 || channel(tint.b) != 255 || channel(tint.a) != 255)
    return false;
  if (std::fabs(std::fmod(degrees, 360.0f)) >= 0.01f) return false;
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0) return false;
  const float w = std::round(sizePixels.x), h = std::round(sizePixels.y);
  if (w != float(tw) || h != float(th)) return false;
  // Placed exactly as drawTexture places an unrotated copy.
  const float x = std::round(pivotPixel.x - pivot.x * sizePixels.x);
  const float y = std::round(pivotPixel.y - (1 - pivot.y) * sizePixels.y);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureColorMod(core, 255, 255, 255);
  SDL_SetTextureAlphaMod(core, 255);
  const SDL_Rect& c = coreRect;
  auto copy = [&](SDL_Texture* t, const SDL_Rect& from, int fx, int fy) {
    if (from.w <= 0 || from.h <= 0) return;
    const SDL_FRect to{x + float(fx), y + float(fy), float(from.w), float(from.h)};
    SDL_RenderCopyF(r, t, &from, &to);
  };
  copy(texture, SDL_Rect{0, 0, tw, c.y}, 0, 0);                                      // above
  copy(texture, SDL_Rect{0, c.y, c.x, c.h}, 0, c.y);                                 // left
  copy(core, SDL_Rect{0, 0, c.w, c.h}, c.x, c.y);                                    // middle
  copy(texture, SDL_Rect{c.x + c.w, c.y, tw - c.x - c.w, c.h}, c.x + c.w, c.y);      // right
  copy(texture, SDL_Rect{0, c.y + c.h, tw, th - c.y - c.h}, 0, c.y + c.h);           // below
  return true;
}

}  // namespace engine
