#include "tools/artgen/svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace artgen {

std::string Colour::str() const {
  auto clampByte = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", clampByte(r), clampByte(g), clampByte(b));
  return buf;
}

std::string num(double v) {
  if (std::fabs(v) < 0.005) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

Svg::Svg(double width, double height) : width_(width), height_(height) {}

namespace {
std::string stopsText(const std::vector<Stop>& stops) {
  std::string out;
  for (const auto& s : stops) {
    out += "<stop offset=\"" + num(s.offset * 100) + "%\" stop-color=\"" + s.colour.str() + "\"";
    if (s.opacity < 1) out += " stop-opacity=\"" + num(s.opacity) + "\"";
    out += "/>";
  }
  return out;
}
}  // namespace

std::string Svg::linear(double x1, double y1, double x2, double y2, const std::vector<Stop>& stops) {
  std::string id = "g" + std::to_string(nextId_++);
  defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + num(x1) + "\" y1=\"" + num(y1) +
           "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) + "\">" + stopsText(stops) + "</linearGradient>\n";
  return "url(#" + id + ")";
}

std::string Svg::radial(double cx, double cy, double r, const std::vector<Stop>& stops) {
  std::string id = "g" + std::to_string(nextId_++);
  defs_ += "<radialGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + num(cx) + "\" cy=\"" + num(cy) +
           "\" r=\"" + num(r) + "\">" + stopsText(stops) + "</radialGradient>\n";
  return "url(#" + id + ")";
}

void Svg::open(const std::string& transform) {
  body_ += "<g transform=\"" + transform + "\">\n";
  ++depth_;
}

void Svg::close() {
  if (depth_ == 0) return;
  body_ += "</g>\n";
  --depth_;
}

std::string Svg::text() const {
  std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width_) + "\" height=\"" + num(height_) +
                    "\" viewBox=\"0 0 " + num(width_) + " " + num(height_) + "\">\n";
  if (!defs_.empty()) out += "<defs>\n" + defs_ + "</defs>\n";
  out += body_;
  for (int i = 0; i < depth_; ++i) out += "</g>\n";
  out += "</svg>\n";
  return out;
}

std::string circle(double cx, double cy, double r, const std::string& style) {
  return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" " + style + "/>";
}

std::string ellipse(double cx, double cy, double rx, double ry, const std::string& style) {
  return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) + "\" " +
         style + "/>";
}

std::string rect(double x, double y, double w, double h, double rx, const std::string& style) {
  std::string out =
      "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
  if (rx > 0) out += " rx=\"" + num(rx) + "\"";
  return out + " " + style + "/>";
}

std::string path(const std::string& d, const std::string& style) { return "<path d=\"" + d + "\" " + style + "/>"; }

std::string polygon(const std::vector<std::pair<double, double>>& points, const std::string& style) {
  std::string pts;
  for (const auto& [x, y] : points) {
    if (!pts.empty()) pts += ' ';
    pts += num(x) + "," + num(y);
  }
  return "<polygon points=\"" + pts + "\" " + style + "/>";
}

std::string fill(const std::string& paint, double opacity) {
  std::string out = "fill=\"" + paint + "\"";
  if (opacity < 1) out += " fill-opacity=\"" + num(opacity) + "\"";
  return out;
}

std::string fill(Colour c, double opacity) { return fill(c.str(), opacity); }

std::string stroke(Colour c, double width, double opacity) {
  std::string out = "fill=\"none\" stroke=\"" + c.str() + "\" stroke-width=\"" + num(width) +
                    "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"";
  if (opacity < 1) out += " stroke-opacity=\"" + num(opacity) + "\"";
  return out;
}

std::string fillStroke(Colour f, Colour s, double width) { return fillStroke(f.str(), s, width); }

std::string fillStroke(const std::string& f, Colour s, double width) {
  return "fill=\"" + f + "\" stroke=\"" + s.str() + "\" stroke-width=\"" + num(width) +
         "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

std::string translate(double x, double y) { return "translate(" + num(x) + " " + num(y) + ")"; }
std::string rotate(double d, double cx, double cy) { return "rotate(" + num(d) + " " + num(cx) + " " + num(cy) + ")"; }
std::string scale(double sx, double sy) { return "scale(" + num(sx) + " " + num(sy) + ")"; }

void Output::write(const std::string& name, const Svg& svg) {
  std::filesystem::path file = dir_ / (name + ".svg");
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string text = svg.text();
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::fprintf(stderr, "artgen: cannot write %s\n", file.string().c_str());
    failed_ = true;
    return;
  }
  names_.push_back(name);
  bytes_ += text.size();
}

void Output::frame(const std::string& sequence, int index, const Svg& svg) {
  write(sequence + "/" + (index < 10 ? "0" : "") + std::to_string(index), svg);
}

}  // namespace artgen
