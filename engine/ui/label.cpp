/*
 * Draws a text as a single texture made for its size in screen pixels, then places, turns and if
 * need be shrinks that texture.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/render/draw_context.h"
#include "engine/render/graphics.h"
#include "engine/render/pixels.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void Label::drawUi(UiDrawContext& context, const UiNode& node) {
  const Color c = drawColor();
  if (text.empty() || c.a <= 0) return;
  const Vec2 px = pixelScale(node.toScreen);
  // The vertical scale alone sets the font size; text under one pixel high is skipped.
  const float pixels = fontSize * px.y;
  if (pixels < 1) return;
  const TextTexture t = context.graphics.texts().get(text, textStyle(toPixels(pixels), c, outline, outlineColor));
  if (t.texture == nullptr) return;
  // The text's own anchor point sits on the same point of the rectangle: left text on the left edge.
  const UiRect& r = node.rect;
  const float fx = horizontal == Align::Start ? 0.0f : horizontal == Align::End ? 1.0f : 0.5f;
  const float fy = vertical == Align::Start ? 0.0f : vertical == Align::End ? 1.0f : 0.5f;
  const Vec2 anchor{r.xMin + r.width() * fx, r.yMin + r.height() * fy};
  const Vec2 screen = node.toScreen.apply(anchor);
  const Vec2 sdlPoint{screen.x, float(context.screenH) - screen.y};
  // A negative determinant means the element is mirrored, which the angle can't express, so the
  // width carries the sign.
  const float sx = node.toScreen.a * node.toScreen.d - node.toScreen.b * node.toScreen.c < 0 ? -1.0f : 1.0f;
  const float room = r.width() * px.x;
  // Text 300 pixels wide with room for 240 is drawn at 0.8 both ways, keeping its proportions.
  const float fit = shrinkToFit && float(t.w) > room && room > 0 ? room / float(t.w) : 1.0f;
  // The colour already went into the text style, so only alpha is passed here.
  drawTexture(context.sdl, t.texture, sdlPoint, {float(t.w) * sx * fit, float(t.h) * fit}, node.toScreen.angle(),
              {fx, fy}, Color{1, 1, 1, c.a});
}

}  // namespace engine
