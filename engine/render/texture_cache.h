#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/picture.h"
#include "engine/render/soft_texture.h"

namespace engine {

// Textures of pictures per drawn size, least recently used dropped first once over budget;
// what the last two frames drew is never dropped, so a frame that needs more than the budget
// does not rasterise its own pictures over and over. An SVG drawn at the same size two frames
// running (or at a size it had a texture for before) is rasterised at exactly that size (a 1:1
// copy is sharp, and the fastest thing the software renderer does). A size that keeps changing (a
// sprite scaling up) borrows the nearest texture it has, or a stand-in at a size bucket, instead
// of rasterising every frame; once the picture settles at its own size, the stand-ins it no
// longer draws go. Bitmaps have one texture. The default budget holds a play frame's textures
// several times over; a larger one only lets a long level's memory grow.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer, std::size_t byteBudget = std::size_t(24) << 20);
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Textures are dropped, least recently used first, once they hold more than this.
  void setBudget(std::size_t bytes);
  // A texture for drawing `picture` at w x h pixels; null if the picture cannot be drawn.
  SDL_Texture* get(const Picture& picture, int w, int h);
  // The picture at exactly w x h with its pixels multiplied by a colour (0xRRGGBBAA), so it
  // draws with a plain blend: the software renderer's modulated blend is several times slower.
  // For small, often repeated pictures (particles); the colour should come in coarse steps.
  SDL_Texture* tinted(const Picture& picture, int w, int h, std::uint32_t rgba);
  // The layout of the pixels drawn into. Opaque pictures are kept in it, so that drawing one
  // unscaled is a plain row copy rather than a per-pixel conversion.
  void setTargetFormat(Uint32 format) { targetFormat_ = format; }
  // With a software renderer whose pixels the engine can reach, every texture keeps its pixels
  // there too, for the compositor (null: none kept).
  void setSoftwareTarget(SoftwareTarget* target) { software_ = target; }
  // The texture get() would give for exactly w x h if it already has one; nothing is changed.
  SDL_Texture* peek(const Picture& picture, int w, int h) const;
  // Drops every texture this frame's drawing did not use (the pictures of a scene now gone).
  void dropUnused();
  // Marks the start of a frame's drawing.
  void newFrame();
  // Whether this frame's drawing used a stand-in (a texture of another size, while the exact
  // one waits for a second frame at that size): the frame should be drawn again.
  bool providedStandIns() const { return standIns_; }
  void clear();
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

  // The size an SVG is rasterised at when drawn at `pixels`: exact up to 128, then steps of
  // 1/16 of an octave, so a growing pop does not rasterise every frame.
  static int bucket(int pixels);
  // Every pixel fully opaque (such textures are drawn without blending).
  static bool opaque(SDL_Surface* surface);

 private:
  struct Key {
    std::uint64_t id;
    int w, h;
    std::uint32_t tint = 0xFFFFFFFF;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::uint64_t>()(k.id * std::uint64_t{0x9E3779B97F4A7C15} ^ (std::uint64_t(k.w) << 32) ^
                                        std::uint64_t(k.h) ^ (std::uint64_t(k.tint) << 16));
    }
  };
  struct Entry {
    Key key;
    TexturePtr texture;
    std::size_t bytes;
    std::uint64_t used;                 // the frame that last drew it
    bool standIn;                       // at a size bucket, for a size that was changing
    std::unique_ptr<SoftTexture> soft;  // after the texture: unbinds from it before it goes
  };
  void evict();
  void erase(std::list<Entry>::iterator it);
  // Drops the picture's stand-ins this frame has not drawn: it has a texture of its own size now.
  void dropStandIns(std::uint64_t id);
  SDL_Texture* make(const Picture& picture, Key key, bool standIn = false);
  SDL_Texture* store(Key key, SurfacePtr pixels, bool standIn = false);
  bool hasAny(const Picture& picture) const;
  // The cached texture of this picture whose width is closest to w without being far below it.
  SDL_Texture* borrow(const Picture& picture, int w);

  SDL_Renderer* renderer_;
  Uint32 targetFormat_ = SDL_PIXELFORMAT_ARGB8888;
  SoftwareTarget* software_ = nullptr;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;  // most recent first
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> entries_;
  // Exact sizes asked for but not made yet: the frame they were last asked in.
  std::unordered_map<Key, std::uint64_t, KeyHash> asked_;
  // Exact sizes that had a texture, dropped since: drawn again, they need no stand-in first.
  std::unordered_set<Key, KeyHash> settled_;
  std::uint64_t frame_ = 0;
  bool standIns_ = false;
};

}  // namespace engine
