#pragma once

#include <SDL.h>

#include "engine/core/vec.h"

namespace engine {

class Graphics;

// An axis-aligned rectangle in world units.
struct Bounds {
  Vec2 min, max;
  bool overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
};

// How the camera maps the world onto the view: pixels have their origin at the view's top left.
struct WorldView {
  Vec2 center;  // world point at the middle of the view
  float pixelsPerUnit = 1;
  int screenW = 0, screenH = 0;

  Vec2 toPixel(Vec2 world) const {
    return {(world.x - center.x) * pixelsPerUnit + static_cast<float>(screenW) * 0.5f,
            static_cast<float>(screenH) * 0.5f - (world.y - center.y) * pixelsPerUnit};
  }
  Bounds visible() const {
    const Vec2 half{static_cast<float>(screenW) * 0.5f / pixelsPerUnit,
                    static_cast<float>(screenH) * 0.5f / pixelsPerUnit};
    return {center - half, center + half};
  }
};

struct DrawContext {
  Graphics& graphics;
  SDL_Renderer* sdl;
  WorldView view;
};

// Draws a texture with its pivot (fractions of its size, from the bottom left) at a pixel
// point, rotated counter-clockwise by degrees; a negative size flips that axis. Tint is 0..1.
// An unturned copy at the texture's own size goes to the software compositor when it has the
// texture's pixels; everything else to SDL.
void drawTexture(SDL_Renderer* r, SDL_Texture* texture, Vec2 pivotPixel, Vec2 sizePixels, float degrees, Vec2 pivot,
                 const Color& tint);

}  // namespace engine
