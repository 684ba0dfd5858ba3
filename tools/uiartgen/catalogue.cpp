#include "tools/uiartgen/catalogue.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace uiartgen {

void Catalogue::add(std::string name, Svg svg, std::vector<Place> places) {
  for (const Picture& p : pictures_) {
    if (p.name == name) throw std::logic_error("picture made twice: " + name);
  }
  pictures_.push_back({std::move(name), std::move(svg), std::move(places)});
}

long long Catalogue::writeImages(const std::string& dir) const {
  namespace fs = std::filesystem;
  long long bytes = 0;
  for (const Picture& p : pictures_) {
    const fs::path file = fs::path(dir) / (p.name + ".svg");
    fs::create_directories(file.parent_path());
    const std::string text = p.svg.str();
    std::ofstream out(file, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
    bytes += static_cast<long long>(text.size());
  }
  return bytes;
}

void Catalogue::writePlaces(const std::string& file, const std::string& header) const {
  std::ofstream out(file, std::ios::binary);
  out << header;
  for (const Picture& p : pictures_) {
    out << p.name << " " << num(p.svg.width()) << "x" << num(p.svg.height());
    for (const Place& pl : p.places) {
      out << " " << pl.name << "@" << num(pl.x) << "," << num(pl.y) << "," << num(pl.w) << "," << num(pl.h);
    }
    out << "\n";
  }
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace uiartgen
