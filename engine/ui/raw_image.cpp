/*
 * Draws the chosen part of a picture over the element, asking for a texture the size of the whole
 * rectangle in pixels; without a picture nothing is drawn.
 */
#include "engine/ui/raw_image.h"

#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/pixels.h"
#include "engine/ui/ui_layout.h"

namespace engine {

void RawImage::drawUi(UiDrawContext& context, const UiNode& node) {
  if (!texture) return;
  int w = 0, h = 0;
  quadPixelSize(context, node.toScreen, node.rect, w, h);
  if (w < 1 || h < 1) return;
  if (SDL_Texture* t = context.graphics.textures().get(*texture, w, h))
    drawQuad(context, t, node.toScreen, node.rect, uvRect, drawColor());
}

}  // namespace engine
