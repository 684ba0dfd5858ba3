/*
 * Turns rectangles and polygons in element units into SDL draw calls. Points go through the
 * element's affine to screen pixels with y up, then y is flipped against screenH because SDL
 * counts down from the top. An upright, unmirrored quad is snapped to whole pixels and copied; a
 * turned or mirrored one, like a polygon, goes out as triangles. quadPixelSize repeats the
 * snapping in drawQuad, so the two must change together.
 */
#include "engine/ui/graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/render/drawn_area.h"
#include "engine/render/pixels.h"

namespace engine {
namespace {

SDL_Color sdlColor(Color c) {
  // Clamped before scaling so that a bright tint can't wrap round in the byte: 1.3 gives 255, and
  // 0.5 gives 128.
  auto ch = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Geometry always blends: vertex colours carry the alpha, even on an opaque picture.
struct BlendForGeometry {
  // Must stay alive across the SDL_RenderGeometry call. Without a texture the renderer's draw
  // blend mode counts, with one the texture's own, so both are set.
  BlendForGeometry(SDL_Renderer* r, SDL_Texture* t) : texture(t) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    if (t != nullptr && SDL_GetTextureBlendMode(t, &mode) == 0 && mode == SDL_BLENDMODE_NONE)
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  }
  ~BlendForGeometry() {
    if (texture != nullptr && mode == SDL_BLENDMODE_NONE) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  }
  SDL_Texture* texture;
  // Starts as BLEND so that a failed query is not taken for NONE, the one mode the destructor puts
  // back.
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
};

}  // namespace

// Lengths, so neither turning nor mirroring changes them: a quarter turn at scale 2 (a = 0, b = 2)
// still gives 2.
Vec2 pixelScale(const Affine& m) { return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)}; }

void quadPixelSize(const UiDrawContext& context, const Affine& toScreen, const UiRect& rect, int& w, int& h) {
  if (toScreen.axisAligned() && toScreen.a > 0 && toScreen.d > 0) {
    const Vec2 lo = toScreen.apply({rect.xMin, rect.yMin}), hi = toScreen.apply({rect.xMax, rect.yMax});
    // Rounded per edge as drawQuad places them.
    const float screenH = float(context.screenH);
    // Edges at 10.4 and 20.6 land on 10 and 21, so the width is 11, where rounding the plain width
    // of 10.2 would give 10.
    w = toPixels(std::round(hi.x) - std::round(lo.x));
    h = toPixels(std::round(screenH - lo.y) - std::round(screenH - hi.y));
    return;
  }
  const Vec2 px = pixelScale(toScreen);
  w = toPixels(std::fabs(rect.width() * px.x));
  h = toPixels(std::fabs(rect.height() * px.y));
}

void drawQuad(UiDrawContext& context, SDL_Texture* texture, const Affine& toScreen, const UiRect& rect,
              const UiRect& uv, Color color) {
  if (color.a <= 0 || rect.empty()) return;
  if (toScreen.axisAligned() && toScreen.a > 0 && toScreen.d > 0) {
    // The common case, and the fast one in the software renderer: a plain (scaled) copy.
    const Vec2 lo = toScreen.apply({rect.xMin, rect.yMin}), hi = toScreen.apply({rect.xMax, rect.yMax});
    // Rounding edges rather than sizes lets two quads that share an edge meet without a gap or an
    // overlap. A sliver such as 10.1 to 10.4 rounds to no width and is dropped below.
    SDL_FRect dst{std::round(lo.x), std::round(float(context.screenH) - hi.y), 0, 0};
    dst.w = std::round(hi.x) - dst.x;
    dst.h = std::round(float(context.screenH) - lo.y) - dst.y;
    if (dst.w <= 0 || dst.h <= 0) return;
    const SDL_Color c = sdlColor(color);
    if (texture == nullptr) {
      noteDrawn(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, true);
      SDL_SetRenderDrawBlendMode(context.sdl, c.a < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(context.sdl, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(context.sdl, &dst);
      return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // At least one texel each way, so a very thin part of the texture still has something to copy.
    const SDL_Rect src{toPixels(uv.xMin * float(tw)), toPixels(uv.yMin * float(th)),
                       std::max(1, toPixels(uv.width() * float(tw))), std::max(1, toPixels(uv.height() * float(th)))};
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    // With NONE, SDL ignores alpha when it writes, so a faded copy needs BLEND for this one call.
    // The old mode goes back afterwards because the texture outlives the call.
    const bool restore = mode == SDL_BLENDMODE_NONE && c.a < 255;
    if (restore) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(context.sdl, texture, &src, &dst);
    noteDrawn(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, float(src.w) == dst.w && float(src.h) == dst.h);
    if (restore) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return;
  }
  const float du = uv.width(), dv = uv.height();
  const Vec2 square[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const SDL_Color c = sdlColor(color);
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 u = square[i];
    const Vec2 p = toScreen.apply({rect.xMin + u.x * rect.width(), rect.yMin + u.y * rect.height()});
    v[i].position = {p.x, float(context.screenH) - p.y};
    v[i].color = c;
    // Corners run y up but textures y down, so the top corners (u.y = 1) take uv.yMin.
    v[i].tex_coord = {uv.xMin + u.x * du, uv.yMin + (1 - u.y) * dv};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  noteVertices(v, 4);
  BlendForGeometry blend(context.sdl, texture);
  SDL_RenderGeometry(context.sdl, texture, v, 4, indices, 6);
}

void drawUnitPolygon(UiDrawContext& context, SDL_Texture* texture, const Affine& toScreen, const UiRect& rect,
                     const std::vector<Vec2>& polygon, Color color) {
  if (polygon.size() < 3 || color.a <= 0) return;
  const SDL_Color c = sdlColor(color);
  std::vector<SDL_Vertex> v(polygon.size());
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 u = polygon[i];
    const Vec2 p = toScreen.apply({rect.xMin + u.x * rect.width(), rect.yMin + u.y * rect.height()});
    v[i].position = {p.x, float(context.screenH) - p.y};
    v[i].color = c;
    // Texture coordinates follow the unit square, not the polygon's bounds, so a partial shape
    // shows the matching part of the picture unstretched.
    v[i].tex_coord = {u.x, 1 - u.y};
  }
  std::vector<int> indices;
  // A fan around corner 0, n - 2 triangles for n corners: a square gives 0 1 2 and 0 2 3. It
  // relies on the polygon being convex.
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    indices.push_back(0);
    indices.push_back(int(i));
    indices.push_back(int(i + 1));
  }
  noteVertices(v.data(), v.size());
  BlendForGeometry blend(context.sdl, texture);
  SDL_RenderGeometry(context.sdl, texture, v.data(), int(v.size()), indices.data(), int(indices.size()));
}

}  // namespace engine
