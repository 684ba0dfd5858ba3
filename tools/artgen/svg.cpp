/*
 * Builds the paint attribute text that elements carry, and saves finished pictures under one
 * output directory, where a failed write sets a lasting flag and leaves the tally alone.
 */
#include "tools/artgen/svg.h"

#include <cstdio>
#include <fstream>

namespace artgen {

std::string fill(const std::string& paint, double opacity) {
  std::string out = "fill=\"" + paint + "\"";
  // Full opacity is SVG's default, so 1 adds no attribute.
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

void Output::write(const std::string& name, const Svg& svg) {
  std::filesystem::path file = dir_ / (name + ".svg");
  // With an error code, a directory that can't be made doesn't throw; the stream check below
  // reports it.
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string text = svg.str();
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
  // Pads to two digits, so index 7 of "pop" goes to pop/07.svg and 12 to pop/12.svg.
  write(sequence + "/" + (index < 10 ? "0" : "") + std::to_string(index), svg);
}

}  // namespace artgen
