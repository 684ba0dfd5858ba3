#pragma once
// A small SVG writer that only emits what SDL_image's renderer draws well: paths and basic
// shapes, group transforms, linear and radial gradients in % or user-space coordinates,
// opacity on single elements and #rrggbb colours.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/uiartgen/colour.h"

namespace uiartgen {

std::string num(double v);  // short decimal: at most two places, no trailing zeros

// Strokes always have round caps and joins (set once for the whole picture).
struct Style {
  std::string fill = "none";
  std::string stroke = "none";
  double strokeWidth = 0;
  double opacity = 1;
};

Style fill(const std::string& paint, double opacity = 1);
Style fill(const Colour& c, double opacity = 1);
Style line(const Colour& c, double width, double opacity = 1);
Style filled(const std::string& paint, const Colour& edge, double width);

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

class Svg {
 public:
  Svg(double width, double height);

  double width() const { return w_; }
  double height() const { return h_; }

  // Gradients return a paint ("url(#id)"). Percent coordinates follow the shape's box.
  std::string linear(std::vector<Stop> stops, double x1 = 0, double y1 = 0, double x2 = 0, double y2 = 100);
  std::string linearUser(std::vector<Stop> stops, double x1, double y1, double x2, double y2);
  std::string radial(std::vector<Stop> stops, double cx = 50, double cy = 50, double r = 50);
  std::string radialUser(std::vector<Stop> stops, double cx, double cy, double r);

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
  void close();

  // Rewrites every colour written so far (for greyed, locked looks).
  void mapColours(const std::function<Colour(const Colour&)>& f);

  std::string str() const;

 private:
  std::string nextId();
  std::string gradient(const std::string& tag, const std::string& attributes, const std::vector<Stop>& stops);
  std::string element(const std::string& tag, const std::string& geometry, const Style& s);
  std::string stopsXml(const std::vector<Stop>& stops) const;

  double w_, h_;
  int ids_ = 0;
  int depth_ = 0;
  std::string defs_;
  std::string body_;
  std::map<std::string, std::string> gradients_;  // definition -> paint
};

// Transform helpers.
std::string translate(double x, double y);
std::string scale(double s);
std::string rotate(double deg, double cx = 0, double cy = 0);

}  // namespace uiartgen
