#include "engine/render/software_target.h"

#include <algorithm>
#include <cstring>

#include "engine/render/soft_texture.h"

namespace engine {

SoftwareTarget::SoftwareTarget(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

bool SoftwareTarget::supports(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

void SoftwareTarget::setSurface(SDL_Surface* surface) {
  const bool usable = surface != nullptr && surface->format->format == format_ && supports(format_) &&
                      !SDL_MUSTLOCK(surface);
  surface_ = usable ? surface : nullptr;
}

bool SoftwareTarget::copy(const SoftTexture& texture, int x, int y, const Modulation& tint) {
  if (surface_ == nullptr || &texture.target() != this) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (SDL_GetTextureBlendMode(texture.texture(), &mode) != 0) return false;
  const bool modulated = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  const bool blend = mode == SDL_BLENDMODE_BLEND;
  if (blend ? !SDL_ISPIXELFORMAT_ALPHA(texture.format())
            : mode != SDL_BLENDMODE_NONE || modulated || texture.format() != format_)
    return false;
  // Only the plain mapping of the viewport onto the surface is done here.
  float sx = 0, sy = 0;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  if (sx != 1 || sy != 1 || lw != 0 || lh != 0 || SDL_GetRenderTarget(renderer_) != nullptr) return false;

  // Where SDL's software renderer would let this copy draw: the clip rectangle inside the
  // viewport, inside the surface.
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  SDL_Rect area = view;
  if (SDL_RenderIsClipEnabled(renderer_)) {
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer_, &clip);
    clip.x += view.x;
    clip.y += view.y;
    if (!SDL_IntersectRect(&view, &clip, &area)) return true;
  }
  const SDL_Rect whole{0, 0, surface_->w, surface_->h};
  const SDL_Rect dst{view.x + x, view.y + y, texture.width(), texture.height()};
  SDL_Rect drawn{};
  if (!SDL_IntersectRect(&area, &whole, &area) || !SDL_IntersectRect(&area, &dst, &drawn)) return true;

  SDL_RenderFlush(renderer_);
  const int from = drawn.x - dst.x, to = from + drawn.w;  // columns of the texture drawn
  const bool fullWidth = from == 0 && to == texture.width();
  // Texture column c of a row lands at out + (c - from).
  auto* out = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) + drawn.y * surface_->pitch) +
              drawn.x;
  for (int ty = drawn.y - dst.y; ty < drawn.y - dst.y + drawn.h;
       ++ty, out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<Uint8*>(out) + surface_->pitch)) {
    const std::uint32_t* in = texture.row(ty);
    if (!blend) {
      std::memcpy(out, in + from, std::size_t(drawn.w) * 4);
      continue;
    }
    for (const SoftTexture::Run* run = texture.runsBegin(ty); run != texture.runsEnd(ty); ++run) {
      int a = run->x, b = run->x + run->w;
      if (!fullWidth) {
        a = std::max(a, from);
        b = std::min(b, to);
        if (a >= b) continue;
      }
      std::uint32_t* at = out + (a - from);
      if (modulated) {
        blendRowModulated(at, in + a, b - a, tint);
      } else if (run->opaque) {
        std::memcpy(at, in + a, std::size_t(b - a) * 4);
      } else {
        blendRow(at, in + a, b - a);
      }
    }
  }
  ++copies_;
  return true;
}

}  // namespace engine
