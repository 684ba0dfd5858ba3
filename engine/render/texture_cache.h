#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/render/picture.h"

namespace engine {

// Textures of pictures per drawn size, least recently used dropped first once over budget.
// SVGs are rasterised per size bucket so they stay sharp; bitmaps have one texture.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer, std::size_t byteBudget = std::size_t(192) << 20);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // A texture for drawing `picture` at w x h pixels; null if the picture cannot be drawn.
  SDL_Texture* get(const Picture& picture, int w, int h);
  void clear();
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

  // The size an SVG is rasterised at when drawn at `pixels`: exact up to 128, then steps of
  // 1/16 of an octave, so a growing pop does not rasterise every frame.
  static int bucket(int pixels);

 private:
  struct Key {
    std::uint64_t id;
    int w, h;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::uint64_t>()(k.id * 0x9E3779B97F4A7C15ull ^ (std::uint64_t(k.w) << 32) ^
                                        std::uint64_t(k.h));
    }
  };
  struct Entry {
    Key key;
    TexturePtr texture;
    std::size_t bytes;
  };
  void evict();

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> entries_;
};

}  // namespace engine
