#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/render/looks_hash.h"
#include "engine/ui/affine.h"

namespace engine {

class Graphics;
struct UiNode;

struct UiDrawContext {
  Graphics& graphics;
  SDL_Renderer* sdl;
  int screenH = 0;
};

// Something a canvas draws. raycastTarget makes it catch pointers: a press on it goes to the UI
// (its nearest button, slider or scroll view above it, or nowhere: a panel swallows it) and
// never to the world below. Invisible (alpha 0) graphics still catch pointers.
class Graphic : public Behaviour {
 public:
  Color color;
  bool raycastTarget = true;

  virtual void drawUi(UiDrawContext& context, const UiNode& node) = 0;
  // Adds everything drawUi reads besides the node's placement.
  virtual void hashLooks(LooksHash& hash) const {
    hash.add(color);
    hash.add(stateTint_);
  }

  // Set by a button or slider to show its pressed or disabled look.
  void setStateTint(Color tint) { stateTint_ = tint; }
  Color drawColor() const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b, color.a * stateTint_.a};
  }

 private:
  Color stateTint_;
};

// Pixels the element's unit rectangle covers on screen along x and y.
Vec2 pixelScale(const Affine& toScreen);
// The whole pixels the rectangle (element units) covers on screen, as drawQuad rounds them, so
// a texture made at this size is copied 1:1.
void quadPixelSize(const UiDrawContext& context, const Affine& toScreen, const UiRect& rect, int& w, int& h);
// Draws part of a texture (uv in 0..1, y down as textures are) over a rectangle in element units.
void drawQuad(UiDrawContext& context, SDL_Texture* texture, const Affine& toScreen, const UiRect& rect,
              const UiRect& uv, Color color);
// Draws a convex polygon given in the unit square over the rectangle, mapping the texture onto it.
void drawUnitPolygon(UiDrawContext& context, SDL_Texture* texture, const Affine& toScreen, const UiRect& rect,
                     const std::vector<Vec2>& polygon, Color color);

}  // namespace engine
