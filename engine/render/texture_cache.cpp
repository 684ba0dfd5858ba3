#include "engine/render/texture_cache.h"

#include <cmath>

namespace engine {

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t byteBudget)
    : renderer_(renderer), budget_(byteBudget) {}

int TextureCache::bucket(int pixels) {
  if (pixels <= 128) return pixels < 1 ? 1 : pixels;
  const double steps = std::ceil(std::log2(double(pixels)) * 16.0 - 1e-9);
  return int(std::ceil(std::exp2(steps / 16.0) - 1e-6));
}

SDL_Texture* TextureCache::get(const Picture& picture, int w, int h) {
  Key key{picture.id(), 0, 0};
  if (picture.isVector()) {
    // Both sides follow the wider one's bucket so the aspect is kept.
    const int bw = bucket(w);
    key.w = bw;
    key.h = w > 0 ? int(std::lround(double(h) * bw / w)) : bucket(h);
    if (key.h < 1) key.h = 1;
  }
  if (auto it = entries_.find(key); it != entries_.end()) {
    order_.splice(order_.begin(), order_, it->second);
    return it->second->texture.get();
  }
  SurfacePtr pixels = picture.rasterise(key.w, key.h);
  if (!pixels) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const std::size_t bytes = std::size_t(pixels->w) * std::size_t(pixels->h) * 4;
  order_.push_front(Entry{key, std::move(texture), bytes});
  entries_[key] = order_.begin();
  bytes_ += bytes;
  SDL_Texture* result = order_.front().texture.get();
  evict();
  return result;
}

void TextureCache::evict() {
  // The newest entry always stays, even if it alone is over budget.
  while (bytes_ > budget_ && order_.size() > 1) {
    Entry& last = order_.back();
    bytes_ -= last.bytes;
    entries_.erase(last.key);
    order_.pop_back();
  }
}

void TextureCache::clear() {
  entries_.clear();
  order_.clear();
  bytes_ = 0;
}

}  // namespace engine
