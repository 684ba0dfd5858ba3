#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct SvgSize {
  float width = 0, height = 0;
};

// The natural size of an SVG document as nanosvg sees it: the root's width and height, or its
// viewBox when they are missing or relative. One SVG unit is one world unit at scale 1.
std::optional<SvgSize> svgNaturalSize(std::string_view document);

}  // namespace engine
