/*
 * Draws a sprite, or a plain tinted rectangle without one, whole or partly filled. drawUi settles
 * the rectangle first, then fetches a texture for its size in pixels, and only then cuts it down
 * to the filled part, so a changing fillAmount keeps asking for the same size.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/pixels.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void Image::drawUi(UiDrawContext& context, const UiNode& node) {
  const Color c = drawColor();
  if (c.a <= 0) return;
  const Sprite& shown = overrideSprite ? overrideSprite : sprite;
  UiRect rect = node.rect;
  if (preserveAspect && shown && shown.size().x > 0 && shown.size().y > 0) {
    // Fit inside the rectangle, centred.
    const float aspect = shown.size().x / shown.size().y;
    const Vec2 mid = rect.center();
    float w = rect.width(), h = rect.height();
    // A square sprite in a 200 by 100 box: 2 > 1, so the height rules and the width becomes 100.
    // The small minimum avoids dividing by a zero height.
    if (w / std::max(h, 1e-6f) > aspect) w = h * aspect;
    else h = w / aspect;
    rect = {mid.x - w / 2, mid.y - h / 2, mid.x + w / 2, mid.y + h / 2};
  }
  SDL_Texture* texture = nullptr;
  if (shown) {
    int w = 0, h = 0;
    quadPixelSize(context, node.toScreen, rect, w, h);
    if (w < 1 || h < 1) return;
    texture = context.graphics.textures().get(*shown.picture(), w, h);
    if (texture == nullptr) return;
  }
  if (type == Type::Simple || (fillAmount >= 1 && fillMethod != FillMethod::Radial360)) {
    drawQuad(context, texture, node.toScreen, rect, {0, 0, 1, 1}, c);
    return;
  }
  const auto poly = fillPolygon(fillMethod, fillOrigin, fillAmount, fillClockwise);
  if (poly.empty()) return;
  if (fillMethod == FillMethod::Radial360) {
    drawUnitPolygon(context, texture, node.toScreen, rect, poly, c);
    return;
  }
  // Linear fills are a sub-rectangle: the cheap copy path.
  const float x0 = poly[0].x, y0 = poly[0].y, x1 = poly[2].x, y1 = poly[2].y;
  const UiRect part{rect.xMin + x0 * rect.width(), rect.yMin + y0 * rect.height(), rect.xMin + x1 * rect.width(),
                    rect.yMin + y1 * rect.height()};
  // Corners 0 and 2 serve as the low and high ends. The y range is flipped for the texture: a fill
  // from 0 to 0.3 at the bottom takes 0.7 to 1.
  drawQuad(context, texture, node.toScreen, part, {x0, 1 - y1, x1, 1 - y0}, c);
}

}  // namespace engine
