#pragma once
// A small SVG writer that only emits what the game's SVG loader draws well: paths and basic
// shapes, group transforms, linear and radial gradients in % or user-space coordinates,
// opacity on single elements and #rrggbb colours.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/common/colour.h"

namespace drawing {

std::string num(double v);  // short decimal: at most two places, no trailing zeros

// Element text: `attributes` is raw attribute text such as fill="#fff" stroke="#000".
std::string circle(double cx, double cy, double r, const std::string& attributes);
std::string ellipse(double cx, double cy, double rx, double ry, const std::string& attributes);
std::string rect(double x, double y, double w, double h, double rx, const std::string& attributes);
std::string path(const std::string& d, const std::string& attributes);
std::string polygon(const std::vector<std::pair<double, double>>& points, const std::string& attributes);

// Paint of one element; written as fill, stroke and stroke-width, and opacity for the whole.
struct Style {
  std::string fill = "none";
  std::string stroke = "none";
  double strokeWidth = 0;
  double opacity = 1;
  std::string attributes() const;
};

struct Stop {
  double offset;  // 0..1
  Colour colour;
  double opacity = 1;
};

// Path data builder; numbers shortened, commands in absolute form.
class PathData {
 public:
  PathData& M(double x, double y);
  PathData& L(double x, double y);
  PathData& Q(double cx, double cy, double x, double y);
  PathData& C(double c1x, double c1y, double c2x, double c2y, double x, double y);
  PathData& A(double rx, double ry, double rot, bool large, bool sweep, double x, double y);
  PathData& Z();
  const std::string& str() const { return d_; }

 private:
  PathData& cmd(char c, std::initializer_list<double> values);
  std::string d_;
};

// How a generator spells its files. The play-scene and interface generators differ in these;
// each keeps its own so the pictures already made stay the same byte for byte.
struct SvgForm {
  int firstId = 1;               // number of the first gradient ("g1")
  bool shareGradients = true;    // the same gradient asked for twice is written once
  bool roundStrokeGroup = true;  // round caps and joins set once on a group around the body
};

class Svg {
 public:
  Svg(double width, double height, SvgForm form = {});

  double width() const { return w_; }
  double height() const { return h_; }

  // Gradients return a paint ("url(#id)"). Percent coordinates follow the shape's box.
  std::string linear(std::vector<Stop> stops, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 100);
  std::string linearUser(std::vector<Stop> stops, double x1, double y1, double x2, double y2);
  std::string radial(std::vector<Stop> stops, double cx = 50, double cy = 50, double r = 50);
  std::string radialUser(std::vector<Stop> stops, double cx, double cy, double r);

  void add(const std::string& element);  // one ready element, as the free functions above make
  void circle(double cx, double cy, double r, const Style& s);
  void ellipse(double cx, double cy, double rx, double ry, const Style& s);
  void rect(double x, double y, double w, double h, double rx, const Style& s);
  void path(const std::string& d, const Style& s);
  void path(const PathData& d, const Style& s) { path(d.str(), s); }
  void polyline(const std::vector<std::pair<double, double>>& pts, const Style& s, bool closed = false);

  // Adds ready-made SVG (defs and elements) inside a group with this transform.
  void raw(const std::string& defs, const std::string& body, const std::string& transform);
  std::string uniquePrefix();  // for ids of embedded pictures

  void open(const std::string& transform);  // <g transform=...>
  void close();                             // throws std::logic_error when no group is open

  // Rewrites every colour written so far (for greyed, locked looks).
  void mapColours(const std::function<Colour(const Colour&)>& f);

  std::string str() const;  // throws std::logic_error while a group is open

 private:
  std::string nextId();
  std::string gradient(const std::string& tag, const std::string& attributes, const std::vector<Stop>& stops);

  double w_, h_;
  SvgForm form_;
  int ids_;
  int depth_ = 0;
  std::string defs_;
  std::string body_;
  std::map<std::string, std::string> gradients_;  // definition -> paint
};

// Transform helpers.
std::string translate(double x, double y);
std::string scale(double s);
std::string scale(double sx, double sy);
std::string rotate(double deg);
std::string rotate(double deg, double cx, double cy);  // about (cx, cy); the centre is left out when 0, 0

}  // namespace drawing
