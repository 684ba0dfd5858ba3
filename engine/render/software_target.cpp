#include "engine/render/software_target.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/render/soft_texture.h"

namespace engine {

SoftwareTarget::SoftwareTarget(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

bool SoftwareTarget::supports(Uint32 format) {
  return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

void SoftwareTarget::setSurface(SDL_Surface* surface) {
  const bool usable =
      surface != nullptr && surface->format->format == format_ && supports(format_) && !SDL_MUSTLOCK(surface);
  SDL_Surface* next = usable ? surface : nullptr;
  if (next != surface_) reset();
  surface_ = next;
}

void SoftwareTarget::reset() {
  // Held copies are dropped, not drawn: the surface they were for may be gone.
  held_ = 0;
  frame_.clear();
  last_.clear();
  open_ = holding_ = false;
  keptCount_ = 0;
  kept_.clear();
}

bool SoftwareTarget::copy(const SoftTexture& texture, int x, int y, const Modulation& tint) {
  if (surface_ == nullptr || &texture.target() != this) return false;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  const bool modulated = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
  bool ours = SDL_GetTextureBlendMode(texture.texture(), &mode) == 0;
  const bool blend = mode == SDL_BLENDMODE_BLEND;
  ours = ours && (blend ? SDL_ISPIXELFORMAT_ALPHA(texture.format())
                        : mode == SDL_BLENDMODE_NONE && !modulated && texture.format() == format_);
  // Only the plain mapping of the viewport onto the surface is done here.
  float sx = 0, sy = 0;
  int lw = 0, lh = 0;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
  ours = ours && sx == 1 && sy == 1 && lw == 0 && lh == 0 && SDL_GetRenderTarget(renderer_) == nullptr;
  if (!ours) {
    barrier();  // SDL draws this one
    return false;
  }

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
  Command command{texture.serial(), &texture, view.x + x, view.y + y, tint, blend, {}};
  const SDL_Rect dst{command.x, command.y, texture.width(), texture.height()};
  SDL_Rect& drawn = command.drawn;
  if (!SDL_IntersectRect(&area, &whole, &area) || !SDL_IntersectRect(&area, &dst, &drawn)) return true;
  SDL_RenderFlush(renderer_);
  ++copies_;

  if (open_ && frame_.empty() && (blend || !SDL_RectEquals(&drawn, &whole))) open_ = false;
  if (open_) {
    const std::size_t i = frame_.size();
    frame_.push_back(command);
    if (holding_ && held_ == i && i < keptCount_ && last_[i] == command) {
      if (++held_ == keptCount_) {
        std::memcpy(surface_->pixels, kept_.data(), kept_.size());
        reused_ += held_;
        held_ = 0;
        holding_ = false;
      }
      return true;
    }
    releaseHeld();
  }
  draw(command);
  return true;
}

void SoftwareTarget::draw(const Command& c) {
  const SoftTexture& texture = *c.texture;
  const SDL_Rect& drawn = c.drawn;
  const int from = drawn.x - c.x, to = from + drawn.w;  // columns of the texture drawn
  const bool fullWidth = from == 0 && to == texture.width();
  const bool modulated = c.tint.r != 255 || c.tint.g != 255 || c.tint.b != 255 || c.tint.a != 255;
  // Texture column k of a row lands at out + (k - from).
  auto* out =
      reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) + drawn.y * surface_->pitch) + drawn.x;
  for (int ty = drawn.y - c.y; ty < drawn.y - c.y + drawn.h;
       ++ty, out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<Uint8*>(out) + surface_->pitch)) {
    const std::uint32_t* in = texture.row(ty);
    if (!c.blend) {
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
        blendRowModulated(at, in + a, b - a, c.tint);
      } else if (run->opaque) {
        std::memcpy(at, in + a, std::size_t(b - a) * 4);
      } else {
        blendRow(at, in + a, b - a);
      }
    }
  }
}

void SoftwareTarget::releaseHeld() {
  holding_ = false;
  const std::size_t n = std::exchange(held_, 0);
  for (std::size_t i = 0; i < n; ++i) draw(frame_[i]);
}

void SoftwareTarget::newFrame() {
  if (open_) {
    // The last frame never said where its start ended: draw what it held, keep nothing of it.
    releaseHeld();
    last_.clear();
    keptCount_ = 0;
  }
  frame_.clear();
  open_ = surface_ != nullptr;
  holding_ = keptCount_ > 0;
  held_ = 0;
}

void SoftwareTarget::barrier() {
  if (!open_) return;
  open_ = false;
  releaseHeld();
  std::size_t common = 0;
  while (common < frame_.size() && common < last_.size() && frame_[common] == last_[common]) ++common;
  if (common < keptCount_) keptCount_ = 0;
  // The same start two frames running: keep its result for the next.
  if (common > 0 && common == frame_.size() && common == last_.size() && keptCount_ != common) {
    kept_.resize(std::size_t(surface_->pitch) * std::size_t(surface_->h));
    std::memcpy(kept_.data(), surface_->pixels, kept_.size());
    keptCount_ = common;
  }
  last_.swap(frame_);
  frame_.clear();
}

void SoftwareTarget::forget(const SoftTexture& texture) {
  for (std::size_t i = 0; i < held_; ++i) {
    if (frame_[i].texture == &texture) {
      releaseHeld();
      return;
    }
  }
}

}  // namespace engine
