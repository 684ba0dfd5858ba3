#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "engine/render/pixels.h"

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

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t byteBudget) : renderer_(renderer), budget_(byteBudget) {}

void TextureCache::setBudget(std::size_t bytes) {
  budget_ = bytes;
  evict();
}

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
    it->second->used = frame_;
    return it->second->texture.get();
  }
  if (!picture.isVector()) return make(picture, exact);
  auto asked = asked_.find(exact);
  const bool steady = (asked != asked_.end() && asked->second + 1 >= frame_) || settled_.erase(exact) > 0;
  if (steady) {
    if (asked != asked_.end()) asked_.erase(asked);
    dropStandIns(exact.id);
    return make(picture, exact);
  }
  // A picture's first size is most likely the one it stays at (a scene's first frame): made
  // exactly now, rather than at a bucket now and again exactly a frame later.
  if (!hasAny(picture)) return make(picture, exact);
  asked_[exact] = frame_;
  standIns_ = true;
  if (SDL_Texture* near = borrow(picture, w)) return near;
  // Both sides follow the width's bucket so the aspect is kept.
  const int bw = bucket(w);
  const Key near{picture.id(), bw, std::max(1, int(std::lround(double(h) * bw / w))), 0xFFFFFFFF};
  return make(picture, near, !(near == exact));  // small sizes have no buckets: that is their own
}

void TextureCache::dropStandIns(std::uint64_t id) {
  for (auto it = order_.begin(); it != order_.end();) {
    auto next = std::next(it);
    if (it->key.id == id && it->standIn && it->used != frame_) erase(it);
    it = next;
  }
}

SDL_Texture* TextureCache::peek(const Picture& picture, int w, int h) const {
  w = std::clamp(w, 1, kMaxRasterSide);
  h = std::clamp(h, 1, kMaxRasterSide);
  const Key exact{picture.id(), picture.isVector() ? w : 0, picture.isVector() ? h : 0};
  auto it = entries_.find(exact);
  return it != entries_.end() ? it->second->texture.get() : nullptr;
}

bool TextureCache::hasAny(const Picture& picture) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e.first.id == picture.id(); });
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
  best->used = frame_;
  return best->texture.get();
}

SDL_Texture* TextureCache::tinted(const Picture& picture, int w, int h, std::uint32_t rgba) {
  const Key key{picture.id(), std::clamp(w, 1, kMaxRasterSide), std::clamp(h, 1, kMaxRasterSide), rgba};
  if (auto it = entries_.find(key); it != entries_.end()) {
    order_.splice(order_.begin(), order_, it->second);
    it->second->used = frame_;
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
      row[x] = ((p >> 24) * a / 255) << 24 | (((p >> 16) & 0xFF) * r / 255) << 16 | (((p >> 8) & 0xFF) * g / 255) << 8 |
               ((p & 0xFF) * b / 255);
    }
  }
  return store(key, std::move(pixels));
}

SDL_Texture* TextureCache::make(const Picture& picture, Key key, bool standIn) {
  SurfacePtr pixels = picture.rasterise(key.w, key.h);
  if (!pixels) return nullptr;
  if (key.w > 0 && (pixels->w != key.w || pixels->h != key.h)) {
    // An SVG keeps its aspect when rasterised: stretch it once here to the size it is drawn at,
    // so each copy is 1:1 rather than scaled.
    SurfacePtr sized(SDL_CreateRGBSurfaceWithFormat(0, key.w, key.h, 32, pixels->format->format));
    if (sized && SDL_SoftStretchLinear(pixels.get(), nullptr, sized.get(), nullptr) == 0) pixels = std::move(sized);
  }
  return store(key, std::move(pixels), standIn);
}

SDL_Texture* TextureCache::store(Key key, SurfacePtr pixels, bool standIn) {
  const bool solid = opaque(pixels.get());
  if (solid && targetFormat_ != pixels->format->format) {
    // Alpha is all 255, so nothing is lost in the target's layout.
    if (SurfacePtr same{SDL_ConvertSurfaceFormat(pixels.get(), targetFormat_, 0)}) pixels = std::move(same);
  }
  std::size_t bytes = std::size_t(pixels->w) * std::size_t(pixels->h) * 4;
  std::unique_ptr<SoftTexture> soft;
  TexturePtr texture = SoftTexture::makeTexture(renderer_, std::move(pixels), software_, soft);
  if (!texture) return nullptr;
  // Opaque pictures (backgrounds) are copied rather than blended: several times faster.
  SDL_SetTextureBlendMode(texture.get(), solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (soft) bytes += soft->bytes();
  order_.push_front(Entry{key, std::move(texture), bytes, frame_, standIn, std::move(soft)});
  entries_[key] = order_.begin();
  bytes_ += bytes;
  SDL_Texture* result = order_.front().texture.get();
  evict();
  return result;
}

void TextureCache::newFrame() {
  ++frame_;
  standIns_ = false;
  std::erase_if(asked_, [&](const auto& a) { return a.second + 1 < frame_; });
}

void TextureCache::dropUnused() {
  for (auto it = order_.begin(); it != order_.end();) {
    auto next = std::next(it);
    if (it->used != frame_) erase(it);
    it = next;
  }
}

void TextureCache::erase(std::list<Entry>::iterator it) {
  // A size that had settled comes back without a stand-in; the record is dropped wholesale
  // rather than let grow without end (one for every size ever drawn).
  constexpr std::size_t kMostSettled = 4096;
  if (it->key.w > 0 && !it->standIn && it->key.tint == 0xFFFFFFFF) {
    if (settled_.size() >= kMostSettled) settled_.clear();
    settled_.insert(it->key);
  }
  bytes_ -= it->bytes;
  entries_.erase(it->key);
  order_.erase(it);
}

void TextureCache::evict() {
  // Least recently used first, but never what this frame or the last drew: those are on screen.
  // The newest entry always stays, even if it alone is over budget.
  while (bytes_ > budget_ && order_.size() > 1) {
    auto last = std::prev(order_.end());
    if (last->used + 1 >= frame_) break;  // what is left is all that recent: the list is by last use
    erase(last);
  }
}

void TextureCache::clear() {
  asked_.clear();
  settled_.clear();
  entries_.clear();
  order_.clear();
  bytes_ = 0;
}

}  // namespace engine
