#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {

// Saves the picture as a PNG: written whole to a temporary file beside the target, then renamed
// over it, so a failed write (a full disk) never leaves a truncated picture or touches an
// older one. Creates no folders. False with the reason in error.
bool savePngReplacing(SDL_Surface* picture, const std::filesystem::path& file, std::string& error);

}  // namespace engine
