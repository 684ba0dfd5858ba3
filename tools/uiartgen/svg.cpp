#include "tools/uiartgen/svg.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace uiartgen {

std::string num(double v) {
  if (std::fabs(v) < 0.005) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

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

PathData& PathData::cmd(char c, std::initializer_list<double> values) {
  if (!d_.empty()) d_ += ' ';
  d_ += c;
  bool first = true;
  for (double v : values) {
    if (!first) d_ += ' ';
    d_ += num(v);
    first = false;
  }
  return *this;
}

PathData& PathData::M(double x, double y) { return cmd('M', {x, y}); }
PathData& PathData::L(double x, double y) { return cmd('L', {x, y}); }
PathData& PathData::Q(double cx, double cy, double x, double y) { return cmd('Q', {cx, cy, x, y}); }
PathData& PathData::C(double a, double b, double c, double d, double x, double y) {
  return cmd('C', {a, b, c, d, x, y});
}
PathData& PathData::A(double rx, double ry, double rot, bool large, bool sweep, double x, double y) {
  return cmd('A', {rx, ry, rot, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
}
PathData& PathData::Z() {
  d_ += " Z";
  return *this;
}

Svg::Svg(double width, double height) : w_(width), h_(height) {}

std::string Svg::nextId() { return "g" + std::to_string(++ids_); }

std::string Svg::stopsXml(const std::vector<Stop>& stops) const {
  std::string out;
  for (const Stop& s : stops) {
    out += "<stop offset=\"" + num(s.offset * 100) + "%\" stop-color=\"" + s.colour.str() + "\"";
    if (s.opacity < 1) out += " stop-opacity=\"" + num(s.opacity) + "\"";
    out += "/>";
  }
  return out;
}

std::string Svg::gradient(const std::string& tag, const std::string& attributes, const std::vector<Stop>& stops) {
  // The same gradient asked for twice (shadows, glows) is written once.
  const std::string key = tag + attributes + stopsXml(stops);
  auto it = gradients_.find(key);
  if (it != gradients_.end()) return it->second;
  const std::string id = nextId();
  defs_ += "<" + tag + " id=\"" + id + "\"" + attributes + ">" + stopsXml(stops) + "</" + tag + ">\n";
  const std::string paint = "url(#" + id + ")";
  gradients_.emplace(key, paint);
  return paint;
}

std::string Svg::linear(std::vector<Stop> stops, double x1, double y1, double x2, double y2) {
  return gradient("linearGradient",
                  " x1=\"" + num(x1) + "%\" y1=\"" + num(y1) + "%\" x2=\"" + num(x2) + "%\" y2=\"" + num(y2) + "%\"",
                  stops);
}

std::string Svg::linearUser(std::vector<Stop> stops, double x1, double y1, double x2, double y2) {
  return gradient("linearGradient",
                  " gradientUnits=\"userSpaceOnUse\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) +
                      "\" y2=\"" + num(y2) + "\"",
                  stops);
}

std::string Svg::radial(std::vector<Stop> stops, double cx, double cy, double r) {
  return gradient("radialGradient", " cx=\"" + num(cx) + "%\" cy=\"" + num(cy) + "%\" r=\"" + num(r) + "%\"", stops);
}

std::string Svg::radialUser(std::vector<Stop> stops, double cx, double cy, double r) {
  return gradient(
      "radialGradient",
      " gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"", stops);
}

std::string Svg::element(const std::string& tag, const std::string& geometry, const Style& s) {
  std::string out = "<" + tag + " " + geometry + " fill=\"" + s.fill + "\"";
  if (s.stroke != "none" && s.strokeWidth > 0) {
    out += " stroke=\"" + s.stroke + "\" stroke-width=\"" + num(s.strokeWidth) + "\"";
  }
  if (s.opacity < 1) out += " opacity=\"" + num(s.opacity) + "\"";
  out += "/>\n";
  return out;
}

void Svg::circle(double cx, double cy, double r, const Style& s) {
  body_ += element("circle", "cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"", s);
}

void Svg::ellipse(double cx, double cy, double rx, double ry, const Style& s) {
  body_ += element("ellipse",
                   "cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\"", s);
}

void Svg::rect(double x, double y, double w, double h, double rx, const Style& s) {
  std::string g = "x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
  if (rx > 0) g += " rx=\"" + num(rx) + "\"";
  body_ += element("rect", g, s);
}

void Svg::path(const std::string& d, const Style& s) { body_ += element("path", "d=\"" + d + "\"", s); }

void Svg::polyline(const std::vector<std::pair<double, double>>& pts, const Style& s, bool closed) {
  PathData d;
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0) d.M(pts[i].first, pts[i].second);
    else d.L(pts[i].first, pts[i].second);
  }
  if (closed) d.Z();
  path(d, s);
}

void Svg::raw(const std::string& defs, const std::string& body, const std::string& transform) {
  defs_ += defs;
  body_ += "<g transform=\"" + transform + "\">\n" + body + "</g>\n";
}

std::string Svg::uniquePrefix() { return "e" + std::to_string(++ids_) + "_"; }

void Svg::open(const std::string& transform) {
  body_ += "<g transform=\"" + transform + "\">\n";
  ++depth_;
}

void Svg::close() {
  if (depth_ == 0) throw std::logic_error("unbalanced group");
  body_ += "</g>\n";
  --depth_;
}

namespace {
std::string recolour(const std::string& text, const std::function<Colour(const Colour&)>& f) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#' && i + 7 <= text.size() && text.find_first_not_of("0123456789abcdefABCDEF", i + 1) >= i + 7) {
      out += f(Colour::hex(text.substr(i, 7))).str();
      i += 6;
    } else {
      out += text[i];
    }
  }
  return out;
}
}  // namespace

void Svg::mapColours(const std::function<Colour(const Colour&)>& f) {
  defs_ = recolour(defs_, f);
  body_ = recolour(body_, f);
}

std::string Svg::str() const {
  if (depth_ != 0) throw std::logic_error("unclosed group");
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w_) + "\" height=\"" + num(h_) +
                    "\" viewBox=\"0 0 " + num(w_) + " " + num(h_) + "\">\n";
  if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
  out += "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" + body_ + "</g>\n";
  out += "</svg>\n";
  return out;
}

std::string translate(double x, double y) { return "translate(" + num(x) + " " + num(y) + ")"; }
std::string scale(double s) { return "scale(" + num(s) + ")"; }
std::string rotate(double deg, double cx, double cy) {
  if (cx == 0 && cy == 0) return "rotate(" + num(deg) + ")";
  return "rotate(" + num(deg) + " " + num(cx) + " " + num(cy) + ")";
}

}  // namespace uiartgen
