/*
 * Puts the given picture, null included, on the linked raw image.
 */
#include "game/effects/draw_image.h"

namespace effects {

void DrawImage::showPicture(std::shared_ptr<const engine::Picture> picture) {
  if (engine::RawImage* image = rawPicTexture.get()) image->texture = std::move(picture);
}

}  // namespace effects
