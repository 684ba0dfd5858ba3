#pragma once
// The interface pictures on the shared SVG writer, with the paint helpers they draw with.
#include "tools/common/colour.h"
#include "tools/common/svg.h"

namespace uiartgen {

using drawing::Colour;
using drawing::num;
using drawing::PathData;
using drawing::rotate;
using drawing::scale;
using drawing::Stop;
using drawing::Style;
using drawing::Svg;
using drawing::translate;

Style fill(const std::string& paint, double opacity = 1);
Style fill(const Colour& c, double opacity = 1);
Style line(const Colour& c, double width, double opacity = 1);
Style filled(const std::string& paint, const Colour& edge, double width);

}  // namespace uiartgen
