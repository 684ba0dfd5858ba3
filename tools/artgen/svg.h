#pragma once

// A tiny SVG writer that stays inside what the game's SVG loader draws: paths, basic shapes,
// transforms, gradients in user space with % offsets, per-element opacity, #rrggbb colours.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

struct Colour {
  double r = 0, g = 0, b = 0;  // 0..255
  static Colour hex(unsigned v) { return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)}; }
  Colour mix(Colour o, double t) const { return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t}; }
  Colour lighter(double t) const { return mix({255, 255, 255}, t); }
  Colour darker(double t) const { return mix({0, 0, 0}, t); }
  std::string str() const;  // "#rrggbb"
};

// Compact number text: at most two decimals, no trailing zeros.
std::string num(double v);

struct Stop {
  double offset;  // 0..1, written as a percentage
  Colour colour;
  double opacity = 1;
};

class Svg {
 public:
  Svg(double width, double height);

  // Gradients in user space of the element that uses them; each returns "url(#id)".
  std::string linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops);
  std::string radial(double cx, double cy, double r, const std::vector<Stop>& stops);

  void add(const std::string& element) {
    body_ += element;
    body_ += '\n';
  }
  void open(const std::string& transform);  // <g transform="...">
  void close();

  std::string text() const;
  double width() const { return width_; }
  double height() const { return height_; }

 private:
  double width_, height_;
  std::string defs_, body_;
  int nextId_ = 0;
  int depth_ = 0;
};

// Element helpers. `style` is raw attribute text such as fill="#fff" stroke="#000".
std::string circle(double cx, double cy, double r, const std::string& style);
std::string ellipse(double cx, double cy, double rx, double ry, const std::string& style);
std::string rect(double x, double y, double w, double h, double rx, const std::string& style);
std::string path(const std::string& d, const std::string& style);
std::string polygon(const std::vector<std::pair<double, double>>& points, const std::string& style);

std::string fill(const std::string& paint, double opacity = 1);
std::string fill(Colour c, double opacity = 1);
std::string stroke(Colour c, double width, double opacity = 1);  // round caps and joins
std::string fillStroke(Colour f, Colour s, double width);
std::string fillStroke(const std::string& f, Colour s, double width);

std::string translate(double x, double y);
std::string rotate(double degrees, double cx, double cy);
std::string scale(double sx, double sy);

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
