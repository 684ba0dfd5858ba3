#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/core/vec.h"
#include "engine/render/font.h"
#include "engine/render/sdl_ptr.h"
#include "engine/render/soft_texture.h"

namespace engine {

// How a piece of text looks. Colours are 0xRRGGBB; transparency is applied when drawing, so a
// fading label reuses its texture.
struct TextStyle {
  int pixelSize = 24;
  std::uint32_t color = 0xFFFFFF;
  int outline = 0;  // pixels of outline around each glyph, 0 for none
  std::uint32_t outlineColor = 0x202020;
  bool operator==(const TextStyle&) const = default;
};

// A style at a pixel size from 0..1 colours; the outline is a fraction of the size (at least a
// pixel when not 0).
TextStyle textStyle(int pixelSize, Color color, float outlineFraction, Color outlineColor);

struct TextTexture {
  SDL_Texture* texture = nullptr;  // null for empty text or when no font is available
  int w = 0, h = 0;
};

// Rendered strings, one texture per string and style, least recently used dropped first once
// they hold more than the budget: a score counting up makes a new text every frame.
class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, Fonts& fonts, std::size_t byteBudget = std::size_t(1) << 20);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  TextTexture get(const std::string& text, const TextStyle& style);
  // The same text as a surface (for tests and for measuring without a renderer).
  static SurfacePtr render(Fonts& fonts, const std::string& text, const TextStyle& style);
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }
  // The newest text always stays, even if it alone is over budget.
  void setBudget(std::size_t bytes);
  // As TextureCache::setSoftwareTarget: texts keep their pixels for the compositor.
  void setSoftwareTarget(SoftwareTarget* target) { software_ = target; }

 private:
  struct Key {
    std::string text;
    TextStyle style;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Entry {
    Key key;
    TexturePtr texture;
    int w, h;
    std::size_t bytes;
    std::unique_ptr<SoftTexture> soft;  // after the texture: unbinds from it before it goes
  };
  void evict();

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  SoftwareTarget* software_ = nullptr;
  std::size_t budget_;
  std::size_t bytes_ = 0;
  std::list<Entry> order_;
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> entries_;
};

}  // namespace engine
