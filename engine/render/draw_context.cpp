/*
 * Turns a pivot, a signed size and an angle into a destination rectangle, then copies the texture
 * there through the software compositor or, when that has no pixels or declines, through SDL.
 * Unturned, unflipped copies take one branch and snap to whole pixels; turned or flipped ones take
 * the other. Both end by noting the extent they reached, which takeDrawn() hands out later. The
 * texture's colour, alpha and blend mode are set before the copy, and of these only the blend mode
 * is put back.
 */
#include "engine/render/draw_context.h"

#include <algorithm>
#include <cmath>

#include "engine/core/vec.h"
#include "engine/render/drawn_area.h"
#include "engine/render/pixels.h"
#include "engine/render/soft_texture.h"
#include "engine/render/software_target.h"

namespace engine {
namespace {

// Clamped first, since a value outside 0..1 would wrap in eight bits; 0.5 gives 127.5, which
// rounds to 128.
Uint8 channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

void drawTexture(SDL_Renderer* r, SDL_Texture* texture, Vec2 pivotPixel, Vec2 sizePixels, float degrees, Vec2 pivot,
                 const Color& tint) {
  if (texture == nullptr || tint.a <= 0) return;
  int flip = SDL_FLIP_NONE;
  // The pivot is mirrored with the picture so that it stays on the same spot of it: width -40 with
  // pivot 0.25 becomes 40 with 0.75, and the picture starts 30 pixels left of the pivot point.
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
  // Compares the rounded alpha, so 0.999 becomes 255 and still counts as opaque.
  const bool restore = mode == SDL_BLENDMODE_NONE && channel(tint.a) < 255;
  if (restore) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Negated because SDL turns clockwise for positive angles; a full turn of 360 comes out as 0 and
  // takes the unturned branch.
  float angle = -std::fmod(degrees, 360.0f);
  const SoftTexture* soft = SoftTexture::of(texture);
  if (std::fabs(angle) < 0.01f && flip == SDL_FLIP_NONE) {
    // Snapped to whole pixels, an unrotated copy is a plain blit in the software renderer.
    dst.x = std::round(dst.x);
    dst.y = std::round(dst.y);
    dst.w = std::round(dst.w);
    dst.h = std::round(dst.h);
    // Sizes are compared after rounding, so a width of 63.6 still matches a texture 64 pixels
    // wide.
    const bool composited =
        soft != nullptr && dst.w == float(soft->width()) && dst.h == float(soft->height()) &&
        soft->target().copy(*soft, toPixels(dst.x), toPixels(dst.y),
                            Modulation{channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)});
    int tw = 0, th = 0;
    if (!composited) {
      if (soft != nullptr) soft->target().barrier();
      SDL_RenderCopyF(r, texture, nullptr, &dst);
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    }
    noteDrawn(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, composited || (dst.w == float(tw) && dst.h == float(th)));
  } else {
    const bool composited =
        soft != nullptr && flip == SDL_FLIP_NONE &&
        soft->target().copyTurned(*soft, dst, angle, center,
                                  Modulation{channel(tint.r), channel(tint.g), channel(tint.b), channel(tint.a)});
    if (!composited) {
      if (soft != nullptr) soft->target().barrier();
      SDL_RenderCopyExF(r, texture, nullptr, &dst, angle, &center, SDL_RendererFlip(flip));
    }
    // The turned rectangle's corners, around the centre of turning.
    const float rad = angle * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    const float cx = dst.x + center.x, cy = dst.y + center.y;
    // Starting from the centre keeps the pivot inside the noted box even when it lies outside the
    // picture.
    float minX = cx, minY = cy, maxX = cx, maxY = cy;
    for (const SDL_FPoint corner : {SDL_FPoint{dst.x, dst.y}, SDL_FPoint{dst.x + dst.w, dst.y},
                                    SDL_FPoint{dst.x, dst.y + dst.h}, SDL_FPoint{dst.x + dst.w, dst.y + dst.h}}) {
      const float dx = corner.x - cx, dy = corner.y - cy;
      const float x = cx + dx * cs - dy * sn, y = cy + dx * sn + dy * cs;
      minX = std::min(minX, x);
      maxX = std::max(maxX, x);
      minY = std::min(minY, y);
      maxY = std::max(maxY, y);
    }
    noteDrawn(minX, minY, maxX, maxY, composited);
  }
  if (restore) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
}

}  // namespace engine
