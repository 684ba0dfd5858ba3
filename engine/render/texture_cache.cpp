#include "engine/render/pixels.h"
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

bool TextureCache::opaque(SDL_Surface* s) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] >> 24) != 0xFF) return false;
  }
  return true;
}

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer_(renderer), budget_(byteBudget) {}

int TextureCache::bucket(int pixels) {
  if (pixels <= 128) return pixels < 1 ? 1 : pixels;
  const double steps = std::ceil(std::log2(double(pixels)) * 16.0 - 1e-9);
  return int(std::ceil(std::exp2(steps / 16.0) - 1e-6));
}

SDL_Texture* TextureCache::get(const Picture& picture, int w, int h) {
  w = std::clamp(w, 1, kMaxRasterSide);
  h = std::clamp(h, 1, kMaxRasterSide);
  const Key exact{picture.id(), picture.isVector() ? w : 0, picture.isVector() ? h : 0};
  if (auto it = entries_.find(exact); it != entries_.end()) {
    order_.splice(order_.begin(), order_, it->second);
    return it->second->texture.get();
  }
  if (!picture.isVector()) return make(picture, exact);
  auto asked = asked_.find(exact);
  const bool steady = asked != asked_.end() && asked->second + 1 >= frame_;
  if (steady) {
    asked_.erase(asked);
    return make(picture, exact);
  }
  asked_[exact] = frame_;
  if (SDL_Texture* near = borrow(picture, w)) return near;
  // Both sides follow the width's bucket so the aspect is kept.
  const int bw = bucket(w);
  return make(picture, Key{picture.id(), bw, std::max(1, int(std::lround(double(h) * bw / w))), 0xFFFFFFFF});
}

SDL_Texture* TextureCache::peek(const Picture& picture, int w, int h) const {
  w = std::clamp(w, 1, kMaxRasterSide);
  h = std::clamp(h, 1, kMaxRasterSide);
  const Key exact{picture.id(), picture.isVector() ? w : 0, picture.isVector() ? h : 0};
  auto it = entries_.find(exact);
  return it != entries_.end() ? it->second->texture.get() : nullptr;
}

SDL_Texture* TextureCache::borrow(const Picture& picture, int w) {
  // Up to a quarter bigger (drawn smaller) or a tenth smaller (drawn a little larger).
  Entry* best = nullptr;
  for (auto& [key, it] : entries_) {
    if (key.id != picture.id() || key.tint != 0xFFFFFFFF || key.w * 10 < w * 9 || key.w * 4 > w * 5) continue;
    if (best == nullptr || std::abs(key.w - w) < std::abs(best->key.w - w)) best = &*it;
  }
  if (best == nullptr) return nullptr;
  auto it = entries_.find(best->key);
  order_.splice(order_.begin(), order_, it->second);
  return best->texture.get();
}

SDL_Texture* TextureCache::tinted(const Picture& picture, int w, int h, std::uint32_t rgba) {
  const Key key{picture.id(), std::clamp(w, 1, kMaxRasterSide), std::clamp(h, 1, kMaxRasterSide), rgba};
  if (auto it = entries_.find(key); it != entries_.end()) {
    order_.splice(order_.begin(), order_, it->second);
    return it->second->texture.get();
  }
  SurfacePtr pixels = picture.rasterise(key.w, key.h);
  if (!pixels) return nullptr;
  if (pixels->w != key.w || pixels->h != key.h) {
    // Bitmaps come at their own size: scale once here, not at every copy.
    SurfacePtr sized(SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sized) return nullptr;
    SDL_SetSurfaceBlendMode(pixels.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(pixels.get(), nullptr, sized.get(), nullptr);
    pixels = std::move(sized);
  }
  const Uint32 r = rgba >> 24, g = (rgba >> 16) & 0xFF, b = (rgba >> 8) & 0xFF, a = rgba & 0xFF;
  for (int y = 0; y < pixels->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) {
      const Uint32 p = row[x];
      row[x] = ((p >> 24) * a / 255) << 24 | (((p >> 16) & 0xFF) * r / 255) << 16 |
               (((p >> 8) & 0xFF) * g / 255) << 8 | ((p & 0xFF) * b / 255);
    }
  }
  return store(key, std::move(pixels));
}

SDL_Texture* TextureCache::make(const Picture& picture, Key key) {
  SurfacePtr pixels = picture.rasterise(key.w, key.h);
  if (!pixels) return nullptr;
  return store(key, std::move(pixels));
}

SDL_Texture* TextureCache::store(Key key, SurfacePtr pixels) {
  const bool solid = opaque(pixels.get());
  if (solid && targetFormat_ != pixels->format->format) {
    // Alpha is all 255, so nothing is lost in the target's layout.
    if (SurfacePtr same{SDL_ConvertSurfaceFormat(pixels.get(), targetFormat_, 0)}) pixels = std::move(same);
  }
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
  if (!texture) return nullptr;
  // Opaque pictures (backgrounds) are copied rather than blended: several times faster.
  SDL_SetTextureBlendMode(texture.get(), solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  std::size_t bytes = std::size_t(pixels->w) * std::size_t(pixels->h) * 4;
  SDL_Rect coreRect{};
  TexturePtr core = solid ? nullptr : makeCore(pixels.get(), coreRect);
  if (core) {
    cores_[texture.get()] = SolidCore{core.get(), coreRect};
    bytes += std::size_t(coreRect.w) * std::size_t(coreRect.h) * 4;
  }
  order_.push_front(Entry{key, std::move(texture), bytes, std::move(core)});
  entries_[key] = order_.begin();
  bytes_ += bytes;
  SDL_Texture* result = order_.front().texture.get();
  evict();
  return result;
}

TexturePtr TextureCache::makeCore(SDL_Surface* s, SDL_Rect& rect) const {
  // Worth it only for pictures big enough that blending dominates the cost of the extra copies.
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w < 32 || s->h < 32) return nullptr;
  auto solidAt = [s](int x, int y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    return (row[x] >> 24) == 0xFF;
  };
  const int cx = s->w / 2, cy = s->h / 2;
  // The largest rectangle of opaque pixels around the middle, grown a row above and below at a
  // time; each row narrows it to its own opaque run through the middle column.
  int left = 0, right = s->w;
  SDL_Rect best{0, 0, 0, 0};
  for (int half = 1; cy - half >= 0 && cy + half - 1 < s->h; ++half) {
    bool open = true;
    for (int y : {cy - half, cy + half - 1}) {
      if (!solidAt(cx, y)) {
        open = false;
        break;
      }
      int l = cx, r = cx + 1;
      while (l > left && solidAt(l - 1, y)) --l;
      while (r < right && solidAt(r, y)) ++r;
      left = l;
      right = r;
    }
    if (!open) break;
    if ((right - left) * 2 * half > best.w * best.h) best = SDL_Rect{left, cy - half, right - left, 2 * half};
  }
  if (best.w * best.h * 4 < s->w * s->h) return nullptr;
  SurfacePtr core(SDL_CreateRGBSurfaceWithFormat(0, best.w, best.h, 32, targetFormat_));
  if (!core) return nullptr;
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
  const int copied = SDL_BlitSurface(s, &best, core.get(), nullptr);
  SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
  if (copied != 0) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, core.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
  rect = best;
  return texture;
}

const TextureCache::SolidCore* TextureCache::solidCore(SDL_Texture* texture) const {
  auto it = cores_.find(texture);
  return it != cores_.end() ? &it->second : nullptr;
}

void TextureCache::newFrame() {
  ++frame_;
  std::erase_if(asked_, [&](const auto& a) { return a.second + 1 < frame_; });
}

void TextureCache::evict() {
  // The newest entry always stays, even if it alone is over budget.
  while (bytes_ > budget_ && order_.size() > 1) {
    Entry& last = order_.back();
    bytes_ -= last.bytes;
    cores_.erase(last.texture.get());
    entries_.erase(last.key);
    order_.pop_back();
  }
}

void TextureCache::clear() {
  asked_.clear();
  cores_.clear();
  entries_.clear();
  order_.clear();
  bytes_ = 0;
}

}  // namespace engine
