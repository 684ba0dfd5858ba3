#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/sdl_ptr.h"

namespace engine {

// Rasterised SVG pictures kept on disk in the data folder, so a start draws its first screen
// from plain pixel files instead of rasterising every picture again. Each file is named by the
// picture, the size it was asked for and a hash of the SVG's text, and says all three in its
// header: a changed SVG simply misses. The pixels may be smaller than asked on one side, since
// an SVG keeps its aspect. A damaged or unreadable file is a miss too; nothing here is ever fatal.
class RasterCache {
 public:
  // Where the files go; none (the default, and tests) keeps nothing.
  static void setFolder(std::optional<std::filesystem::path> folder);
  static const std::optional<std::filesystem::path>& folder();

  static std::uint64_t hashOf(std::string_view svg);
  // The pixels kept for this picture when asked for at w x h, if any.
  static SurfacePtr load(std::string_view name, std::uint64_t svgHash, int w, int h);
  // Keeps ARGB8888 pixels, rasterised when asked for at w x h, for later starts.
  static void store(std::string_view name, std::uint64_t svgHash, int w, int h, const SDL_Surface& pixels);
  // Drops the files used longest ago until the folder holds at most this many bytes: pictures
  // met at passing sizes (a panel scaling in) would otherwise pile up over the runs.
  static void trim(std::uintmax_t mostBytes);
};

}  // namespace engine
