/*
 * Reads SVG pictures from the play art folder and draws them into other pictures at a chosen
 * place, size and turn. A name is resolved to a path for the drawn palette, the file is split once
 * into size, defs and body, and the parts are cached. The folder and the palette have to be set
 * before the first drawing, since both decide the path.
 */
#include "tools/uiartgen/embed.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "tools/uiartgen/drawn_palette.h"

namespace uiartgen {

namespace {

struct Source {
  double w = 0, h = 0;
  std::string defs, body;
};

std::string& folder() {
  static std::string f;
  return f;
}

double attribute(const std::string& tag, const std::string& name) {
  // Only plain digits and dots match, so a size with a unit, such as "12px", throws.
  const std::regex re(name + "=\"([0-9.]+)\"");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) throw std::runtime_error("svg without " + name);
  return std::stod(m[1]);
}

Source parse(const std::string& name, const std::string& text) {
  const size_t open = text.find("<svg");
  const size_t openEnd = text.find('>', open);
  const size_t closeTag = text.rfind("</svg>");
  if (open == std::string::npos || openEnd == std::string::npos || closeTag == std::string::npos) {
    throw std::runtime_error("not an svg picture: " + name);
  }
  Source src;
  // Sizes are read from the root tag alone, so the width of an inner shape cannot be taken for the
  // picture's.
  const std::string root = text.substr(open, openEnd - open);
  src.w = attribute(root, "width");
  src.h = attribute(root, "height");
  std::string inner = text.substr(openEnd + 1, closeTag - openEnd - 1);
  const size_t d0 = inner.find("<defs>"), d1 = inner.find("</defs>");
  if (d0 != std::string::npos && d1 != std::string::npos) {
    // 6 and 7 are the lengths of the opening and closing defs tags, which are dropped.
    src.defs = inner.substr(d0 + 6, d1 - d0 - 6);
    inner.erase(d0, d1 + 7 - d0);
  }
  src.body = inner;
  return src;
}

// The drawn palette's own picture where it has one, as the game looks them up.
std::string pathOf(const std::string& name) {
  const std::string variant = core::paletteFolder(drawnPalette());
  if (!variant.empty()) {
    const std::string own = folder() + "/" + variant + "/" + name + ".svg";
    // With the error code, a failed lookup falls back to the plain picture and does not throw.
    std::error_code ec;
    if (std::filesystem::is_regular_file(own, ec)) return own;
  }
  return folder() + "/" + name + ".svg";
}

const Source& load(const std::string& name) {
  static std::map<std::string, Source> cache;
  const std::string path = pathOf(name);
  // Keyed by path, not name, so a palette change cannot return another palette's picture. Map
  // entries stay put, so returned references survive later loads.
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing play-scene picture " + path + " (run artgen first)");
  std::stringstream ss;
  ss << in.rdbuf();
  return cache.emplace(path, parse(name, ss.str())).first->second;
}

// Gradient ids are local to each file: give every embedded copy its own.
std::string renameIds(const std::string& text, const std::string& prefix) {
  static const std::regex ids("id=\"([^\"]+)\"");
  static const std::regex refs("url\\(#([^)]+)\\)");
  std::string out = std::regex_replace(text, ids, "id=\"" + prefix + "$1\"");
  return std::regex_replace(out, refs, "url(#" + prefix + "$1)");
}

}  // namespace

void setPlayArtFolder(const std::string& f) { folder() = f; }

void drawPlayArt(Svg& s, const std::string& name, double cx, double cy, double size, double turnDeg) {
  const Source& src = load(name);
  const double k = size / std::max(src.w, src.h);
  // Defs and body share one prefix, or fills would point at missing gradients.
  const std::string prefix = s.uniquePrefix();
  // Transforms apply from right to left: centre to the origin, scale, turn, then move to (cx, cy).
  // A 100 x 50 source at size 74 gets k = 0.74 and comes out 74 x 37.
  s.raw(renameIds(src.defs, prefix), renameIds(src.body, prefix),
        translate(cx, cy) + " " + rotate(turnDeg) + " " + scale(k) + " " + translate(-src.w / 2, -src.h / 2));
}

}  // namespace uiartgen
