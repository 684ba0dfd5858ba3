#pragma once

#include <filesystem>

struct SDL_Surface;

namespace engine {

// Encodes a picture as JPEG into a file (quality 0-100); false with a logged error.
bool saveJpeg(SDL_Surface& picture, const std::filesystem::path& file, int quality = 90);

}  // namespace engine
