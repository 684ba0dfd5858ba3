#include "engine/render/soft_texture.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/render/software_target.h"

namespace engine {
namespace {

// Opaque stretches shorter than this are blended with their neighbours, and see-through gaps
// shorter than this blended over: the blend leaves such pixels exactly as a copy or a skip
// would, and a few more pixels cost less than a break in the run.
constexpr int kShortRun = 8;

std::uint64_t nextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

std::unique_ptr<SoftTexture> SoftTexture::bind(SDL_Texture* texture, SurfacePtr pixels, SoftwareTarget& target) {
  if (texture == nullptr || !pixels || SDL_MUSTLOCK(pixels.get()) || !target.draws(pixels->format->format))
    return nullptr;
  std::unique_ptr<SoftTexture> soft(new SoftTexture(texture, std::move(pixels), target));
  if (SDL_SetTextureUserData(texture, soft.get()) != 0) return nullptr;
  return soft;
}

TexturePtr SoftTexture::makeTexture(SDL_Renderer* renderer, SurfacePtr pixels, SoftwareTarget* target,
                                    std::unique_ptr<SoftTexture>& soft) {
  soft.reset();
  if (!pixels) return nullptr;
  const Uint32 format = pixels->format->format;
  if (target != nullptr && target->draws(format) && !SDL_MUSTLOCK(pixels.get())) {
    TexturePtr texture(SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h));
    void* data = nullptr;
    int pitch = 0;
    if (texture && SDL_LockTexture(texture.get(), nullptr, &data, &pitch) == 0) {
      const std::size_t rowBytes = std::size_t(pixels->w) * 4;
      for (int y = 0; y < pixels->h; ++y)
        std::memcpy(static_cast<Uint8*>(data) + std::ptrdiff_t(y) * pitch,
                    static_cast<const Uint8*>(pixels->pixels) + std::ptrdiff_t(y) * pixels->pitch, rowBytes);
      SDL_UnlockTexture(texture.get());
      // The software renderer's lock hands out the texture's own surface, which stays put.
      SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(data, pixels->w, pixels->h, 32, pitch, format));
      if (view) soft = bind(texture.get(), std::move(view), *target);
      if (soft) {
        soft->ownPixels_ = false;
        return texture;
      }
    }
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, pixels.get()));
  if (texture && target != nullptr) soft = bind(texture.get(), std::move(pixels), *target);
  return texture;
}

SoftTexture::SoftTexture(SDL_Texture* texture, SurfacePtr pixels, SoftwareTarget& target)
    : texture_(texture), serial_(nextSerial()), pixels_(std::move(pixels)), target_(target) {
  cutRuns();
}

SoftTexture::~SoftTexture() {
  target_.forget(*this);
  // The texture may outlive this (a cache dropping its copy first): it must not point here.
  if (SDL_GetTextureUserData(texture_) == this) SDL_SetTextureUserData(texture_, nullptr);
}

SoftTexture* SoftTexture::of(SDL_Texture* texture) {
  return texture != nullptr ? static_cast<SoftTexture*>(SDL_GetTextureUserData(texture)) : nullptr;
}

std::size_t SoftTexture::bytes() const {
  const std::size_t pixels = ownPixels_ ? std::size_t(pixels_->pitch) * std::size_t(pixels_->h) : 0;
  return pixels + runs_.size() * sizeof(Run) + rowStart_.size() * sizeof(std::uint32_t);
}

void SoftTexture::cutRuns() {
  const int w = pixels_->w, h = pixels_->h;
  const bool hasAlpha = SDL_ISPIXELFORMAT_ALPHA(pixels_->format->format);
  rowStart_.reserve(std::size_t(h) + 1);
  for (int y = 0; y < h; ++y) {
    rowStart_.push_back(std::uint32_t(runs_.size()));
    const std::uint32_t* p = row(y);
    auto alpha = [&](int x) { return hasAlpha ? p[x] >> 24 : 255u; };
    const std::size_t first = runs_.size();
    int x = 0;
    while (x < w) {
      const std::uint32_t a = alpha(x);
      int end = x + 1;
      if (a == 0) {
        while (end < w && alpha(end) == 0) ++end;
        // A short gap inside the row is blended over, joining the runs around it.
        if (runs_.size() > first && end < w && end - x < kShortRun) {
          if (runs_.back().opaque) {
            runs_.push_back(Run{x, end - x, false});
          } else {
            runs_.back().w += end - x;
          }
        }
        x = end;
        continue;
      }
      if (a == 255) {
        while (end < w && alpha(end) == 255) ++end;
      } else {
        while (end < w && alpha(end) != 0 && alpha(end) != 255) ++end;
      }
      const bool opaque = a == 255 && end - x >= kShortRun;
      Run* last = runs_.size() > first ? &runs_.back() : nullptr;
      if (last != nullptr && last->x + last->w == x && last->opaque == opaque) {
        last->w += end - x;
      } else {
        runs_.push_back(Run{x, end - x, opaque});
      }
      x = end;
    }
    padRuns(first, w);
  }
  rowStart_.push_back(std::uint32_t(runs_.size()));
}

void SoftTexture::padRuns(std::size_t first, int w) {
  // Blend runs grow to whole groups of four pixels where the row has room, so the four-wide
  // kernel has no slow tail: into see-through gaps first, else into an opaque neighbour long
  // enough to stay a copy. Blending those pixels gives what skipping or copying them would.
  for (std::size_t i = first; i < runs_.size(); ++i) {
    Run& r = runs_[i];
    int need = r.opaque ? 0 : (4 - r.w % 4) % 4;
    if (need == 0) continue;
    Run* next = i + 1 < runs_.size() ? &runs_[i + 1] : nullptr;
    Run* prev = i > first ? &runs_[i - 1] : nullptr;
    const int gapRight = std::min(need, (next != nullptr ? next->x : w) - (r.x + r.w));
    r.w += gapRight;
    need -= gapRight;
    if (need > 0 && next != nullptr && next->opaque && next->x == r.x + r.w && next->w - need >= kShortRun) {
      next->x += need;
      next->w -= need;
      r.w += need;
      need = 0;
    }
    const int gapLeft = std::min(need, r.x - (prev != nullptr ? prev->x + prev->w : 0));
    r.x -= gapLeft;
    r.w += gapLeft;
    need -= gapLeft;
    if (need > 0 && prev != nullptr && prev->opaque && prev->x + prev->w == r.x && prev->w - need >= kShortRun) {
      prev->w -= need;
      r.x -= need;
      r.w += need;
    }
  }
  // Blend runs that now touch become one.
  std::size_t out = first;
  for (std::size_t i = first; i < runs_.size(); ++i) {
    if (out > first && !runs_[i].opaque && !runs_[out - 1].opaque &&
        runs_[out - 1].x + runs_[out - 1].w == runs_[i].x) {
      runs_[out - 1].w += runs_[i].w;
    } else {
      runs_[out++] = runs_[i];
    }
  }
  runs_.resize(out);
}

}  // namespace engine
