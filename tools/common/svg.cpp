/*
 * Builds an SVG document as text in two buffers, one for gradient definitions and one for the
 * body, which Svg::str joins under a single root element. The free functions format single
 * elements, and the Svg methods of the same names feed them with Style text and append the result.
 * A gradient call writes its definition at once and returns a paint string to put into a Style.
 * Groups must be balanced: open and close keep a depth count that str checks. Coordinates and
 * sizes pass through num, so the output is rounded to two decimals.
 */
#include "tools/common/svg.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace drawing {

std::string num(double v) {
  // Without this, a tiny negative value such as -0.003 would come out as "-0".
  if (std::fabs(v) < 0.005) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The two decimals always printed put a point in front of the zeros being cut, so 100.00 becomes
  // "100" and not "1"; 12.50 becomes "12.5".
  if (s.back() == '.') s.pop_back();
  return s;
}

std::string circle(double cx, double cy, double r, const std::string& attributes) {
  return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" " + attributes + "/>";
}

std::string ellipse(double cx, double cy, double rx, double ry, const std::string& attributes) {
  return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\" " +
         attributes + "/>";
}

std::string rect(double x, double y, double w, double h, double rx, const std::string& attributes) {
  std::string out =
      "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
  if (rx > 0) out += " rx=\"" + num(rx) + "\"";
  return out + " " + attributes + "/>";
}

std::string path(const std::string& d, const std::string& attributes) {
  return "<path d=\"" + d + "\" " + attributes + "/>";
}

std::string polygon(const std::vector<std::pair<double, double>>& points, const std::string& attributes) {
  std::string pts;
  for (const auto& [x, y] : points) {
    if (!pts.empty()) pts += ' ';
    pts += num(x) + "," + num(y);
  }
  return "<polygon points=\"" + pts + "\" " + attributes + "/>";
}

// Fill is written even when it is "none", because SVG paints a shape without a fill attribute
// black. Stroke and opacity are left out where SVG's defaults already give the same look.
std::string Style::attributes() const {
  std::string out = "fill=\"" + fill + "\"";
  if (stroke != "none" && strokeWidth > 0)
    out += " stroke=\"" + stroke + "\" stroke-width=\"" + num(strokeWidth) + "\"";
  if (opacity < 1) out += " opacity=\"" + num(opacity) + "\"";
  return out;
}

// The letter is joined to its first number and the rest are spaced, so M(10, 20) followed by
// L(30.5, 4) reads "M10 20 L30.5 4".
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
  // The two arc flags travel as numbers and come out of num as plain "1" or "0", the form the arc
  // command requires.
  return cmd('A', {rx, ry, rot, large ? 1.0 : 0.0, sweep ? 1.0 : 0.0, x, y});
}
PathData& PathData::Z() {
  d_ += " Z";
  return *this;
}

Svg::Svg(double width, double height, SvgForm form) : w_(width), h_(height), form_(form), ids_(form.firstId) {}

// Shares its counter with uniquePrefix, so a number used for a gradient is not used again for a
// prefix.
std::string Svg::nextId() { return "g" + std::to_string(ids_++); }

namespace {
std::string stopsXml(const std::vector<Stop>& stops) {
  std::string out;
  for (const Stop& s : stops) {
    out += "<stop offset=\"" + num(s.offset * 100) + "%\" stop-color=\"" + s.colour.str() + "\"";
    if (s.opacity < 1) out += " stop-opacity=\"" + num(s.opacity) + "\"";
    out += "/>";
  }
  return out;
}
}  // namespace

// The key is the definition without its id, so two requests that print alike after rounding share
// one entry. With sharing off, each call writes a new definition and takes a new number.
std::string Svg::gradient(const std::string& tag, const std::string& attributes, const std::vector<Stop>& stops) {
  const std::string key = tag + attributes + stopsXml(stops);
  if (form_.shareGradients) {
    auto it = gradients_.find(key);
    if (it != gradients_.end()) return it->second;
  }
  const std::string id = nextId();
  defs_ += "<" + tag + " id=\"" + id + "\"" + attributes + ">" + stopsXml(stops) + "</" + tag + ">\n";
  const std::string paint = "url(#" + id + ")";
  if (form_.shareGradients) gradients_.emplace(key, paint);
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

void Svg::add(const std::string& element) {
  body_ += element;
  body_ += '\n';
}

// The member hides the free function of the same name, so the namespace has to be spelled out here
// and in the methods below.
void Svg::circle(double cx, double cy, double r, const Style& s) { add(drawing::circle(cx, cy, r, s.attributes())); }

void Svg::ellipse(double cx, double cy, double rx, double ry, const Style& s) {
  add(drawing::ellipse(cx, cy, rx, ry, s.attributes()));
}

void Svg::rect(double x, double y, double w, double h, double rx, const Style& s) {
  add(drawing::rect(x, y, w, h, rx, s.attributes()));
}

void Svg::path(const std::string& d, const Style& s) { add(drawing::path(d, s.attributes())); }

void Svg::polyline(const std::vector<std::pair<double, double>>& pts, const Style& s, bool closed) {
  PathData d;
  for (size_t i = 0; i < pts.size(); ++i) {
    if (i == 0) d.M(pts[i].first, pts[i].second);
    else d.L(pts[i].first, pts[i].second);
  }
  if (closed) d.Z();
  path(d, s);
}

// The definitions go in unchanged, so their ids must not clash with those already in the document;
// a prefix from uniquePrefix serves for that. The group is closed here and does not count towards
// depth_.
void Svg::raw(const std::string& defs, const std::string& body, const std::string& transform) {
  defs_ += defs;
  body_ += "<g transform=\"" + transform + "\">\n" + body + "</g>\n";
}

std::string Svg::uniquePrefix() { return "e" + std::to_string(ids_++) + "_"; }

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
// Replaces a '#' followed by at least six hex digits and copies the rest through. References such
// as "url(#g1)" stay intact because g is not a hex digit, and a short form such as "#fff" is left
// as it is.
std::string recolour(const std::string& text, const std::function<Colour(const Colour&)>& f) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '#' && i + 7 <= text.size() && text.find_first_not_of("0123456789abcdefABCDEF", i + 1) >= i + 7) {
      out += f(Colour::hex(text.substr(i, 7))).str();
      // The loop's own increment steps over the seventh character.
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

// Leaves the buffers untouched, so drawing can go on afterwards and str can be called again. An
// empty defs section is left out.
std::string Svg::str() const {
  if (depth_ != 0) throw std::logic_error("unclosed group");
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w_) + "\" height=\"" + num(h_) +
                    "\" viewBox=\"0 0 " + num(w_) + " " + num(h_) + "\">\n";
  if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
  if (form_.roundStrokeGroup) {
    out += "<g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n" + body_ + "</g>\n";
  } else {
    out += body_;
  }
  out += "</svg>\n";
  return out;
}

std::string translate(double x, double y) { return "translate(" + num(x) + " " + num(y) + ")"; }
// Factors are rounded like other numbers: 0.333 becomes 0.33, and anything below 0.005 in size
// becomes 0, which makes the group vanish.
std::string scale(double s) { return "scale(" + num(s) + ")"; }
std::string scale(double sx, double sy) { return "scale(" + num(sx) + " " + num(sy) + ")"; }
std::string rotate(double deg) { return "rotate(" + num(deg) + ")"; }
std::string rotate(double deg, double cx, double cy) {
  if (cx == 0 && cy == 0) return rotate(deg);
  return "rotate(" + num(deg) + " " + num(cx) + " " + num(cy) + ")";
}

}  // namespace drawing
