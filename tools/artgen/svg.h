#pragma once

// The play scene's pictures on the shared SVG writer. Their paint is written on each element
// (fill-opacity, round caps on every stroke), as the committed pictures have it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/common/colour.h"
#include "tools/common/svg.h"

namespace artgen {

using drawing::circle;
using drawing::Colour;
using drawing::ellipse;
using drawing::num;
using drawing::path;
using drawing::polygon;
using drawing::rect;
using drawing::rotate;
using drawing::scale;
using drawing::Stop;
using drawing::translate;

// Gradients numbered from g0, each written where asked, no group setting round caps.
inline constexpr drawing::SvgForm kPlaySceneForm{0, false, false};

class Svg : public drawing::Svg {
 public:
  Svg(double width, double height) : drawing::Svg(width, height, kPlaySceneForm) {}
};

// Attribute text for the element helpers, such as fill="#fff" stroke="#000".
std::string fill(const std::string& paint, double opacity = 1);
std::string fill(Colour c, double opacity = 1);
std::string stroke(Colour c, double width, double opacity = 1);  // round caps and joins
std::string fillStroke(Colour f, Colour s, double width);
std::string fillStroke(const std::string& f, Colour s, double width);

// Writes files and keeps a tally for the report.
class Output {
 public:
  explicit Output(std::filesystem::path dir) : dir_(std::move(dir)) {}
  void write(const std::string& name, const Svg& svg);  // name without ".svg", may hold "seq/00"
  void frame(const std::string& sequence, int index, const Svg& svg);
  const std::vector<std::string>& names() const { return names_; }
  std::uintmax_t bytes() const { return bytes_; }
  bool failed() const { return failed_; }

 private:
  std::filesystem::path dir_;
  std::vector<std::string> names_;
  std::uintmax_t bytes_ = 0;
  bool failed_ = false;
};

}  // namespace artgen
