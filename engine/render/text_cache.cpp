/*
 * Draws strings with SDL_ttf and keeps the results as textures, so a repeated text costs a lookup.
 * A list holds the entries, latest use first, and a map from text and style points into it; both
 * must change together, along with the byte total. A miss renders a surface, makes the texture,
 * adds it at the front and then evicts from the back.
 */
#include "engine/render/text_cache.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

SDL_Color sdlColor(std::uint32_t rgb) { return SDL_Color{Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255}; }

std::uint32_t rgb(Color c) {
  auto ch = [](float v) { return std::uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

}  // namespace

TextStyle textStyle(int pixelSize, Color color, float outlineFraction, Color outlineColor) {
  TextStyle s;
  s.pixelSize = std::clamp(pixelSize, 1, 1024);
  s.color = rgb(color);
  // At size 24 a fraction of 0.08 gives lround(1.92) = 2 pixels; at size 5 it gives 0, raised to
  // 1.
  s.outline = outlineFraction > 0 ? std::max(1, int(std::lround(outlineFraction * float(s.pixelSize)))) : 0;
  s.outlineColor = rgb(outlineColor);
  return s;
}

std::size_t TextCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<std::string>()(k.text);
  for (std::uint32_t v :
       {std::uint32_t(k.style.pixelSize), k.style.color, std::uint32_t(k.style.outline), k.style.outlineColor})
    h = h * 1000003u ^ v;
  return h;
}

TextCache::TextCache(SDL_Renderer* renderer, Fonts& fonts, std::size_t byteBudget)
    : renderer_(renderer), fonts_(fonts), budget_(byteBudget) {}

void TextCache::setBudget(std::size_t bytes) {
  budget_ = bytes;
  evict();
}

void TextCache::evict() {
  while (bytes_ > budget_ && order_.size() > 1) {
    bytes_ -= order_.back().bytes;
    // The map entry goes first, as its key is read from the list node that pop_back destroys.
    entries_.erase(order_.back().key);
    order_.pop_back();
  }
}

SurfacePtr TextCache::render(Fonts& fonts, const std::string& text, const TextStyle& style) {
  if (text.empty()) return nullptr;
  TTF_Font* font = fonts.at(style.pixelSize);
  if (font == nullptr) return nullptr;
  // Wrapping at width 0 breaks only at newlines.
  TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
  // The outline setting stays with the font, so it is cleared before the fill and again after the
  // outline pass.
  TTF_SetFontOutline(font, 0);
  SurfacePtr fill(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), sdlColor(style.color), 0));
  if (!fill || style.outline <= 0) return fill;
  const int outline = std::min(style.outline, 64);
  TTF_SetFontOutline(font, outline);
  SurfacePtr back(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), sdlColor(style.outlineColor), 0));
  TTF_SetFontOutline(font, 0);
  if (!back) return fill;
  SDL_SetSurfaceBlendMode(fill.get(), SDL_BLENDMODE_BLEND);
  // The outlined picture is larger by the outline on each side, so the fill is shifted in by that
  // much.
  SDL_Rect at{outline, outline, fill->w, fill->h};
  SDL_BlitSurface(fill.get(), nullptr, back.get(), &at);
  return back;
}

// The cache owns the returned texture; a later call for another text may evict and destroy it.
TextTexture TextCache::get(const std::string& text, const TextStyle& style) {
  if (text.empty()) return {};
  Key key{text, style};
  if (auto it = entries_.find(key); it != entries_.end()) {
    // Splicing moves the node without invalidating the iterator kept in the map.
    order_.splice(order_.begin(), order_, it->second);
    return {it->second->texture.get(), it->second->w, it->second->h};
  }
  SurfacePtr surface = render(fonts_, text, style);
  if (!surface) return {};
  const int w = surface->w, h = surface->h;
  std::unique_ptr<SoftTexture> soft;
  TexturePtr texture = SoftTexture::makeTexture(renderer_, std::move(surface), software_, soft);
  if (!texture) return {};
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4 + (soft ? soft->bytes() : 0);
  order_.push_front(Entry{key, std::move(texture), w, h, bytes, std::move(soft)});
  entries_[std::move(key)] = order_.begin();
  bytes_ += bytes;
  evict();
  const Entry& e = order_.front();
  return {e.texture.get(), e.w, e.h};
}

}  // namespace engine
