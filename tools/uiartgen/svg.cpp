/*
 * Builds the Style values that shapes are drawn with; a field that a helper leaves unset keeps its
 * default, so `line` does not touch the fill nor `filled` the opacity.
 */
#include "tools/uiartgen/svg.h"

namespace uiartgen {

Style fill(const std::string& paint, double opacity) {
  Style s;
  s.fill = paint;
  s.opacity = opacity;
  return s;
}

Style fill(const Colour& c, double opacity) { return fill(c.str(), opacity); }

Style line(const Colour& c, double width, double opacity) {
  Style s;
  s.stroke = c.str();
  s.strokeWidth = width;
  s.opacity = opacity;
  return s;
}

Style filled(const std::string& paint, const Colour& edge, double width) {
  Style s;
  s.fill = paint;
  s.stroke = edge.str();
  s.strokeWidth = width;
  return s;
}

}  // namespace uiartgen
