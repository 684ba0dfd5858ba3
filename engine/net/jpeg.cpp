/*
 * Saves an SDL surface through SDL_image, bringing the quality into range first, so 150 is encoded
 * as 100.
 */
#include "engine/net/jpeg.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

bool saveJpeg(SDL_Surface& picture, const std::filesystem::path& file, int quality) {
  if (IMG_SaveJPG(&picture, file.c_str(), std::clamp(quality, 0, 100)) != 0) {
    log::error("Could not encode a JPEG to '" + file.string() + "': " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
