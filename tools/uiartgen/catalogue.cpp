/*
 * Collects finished pictures in the order they are added, then writes them as SVG files and lists
 * their places in a text file. Names are unique, which lets one catalogue be compared with another
 * picture by picture.
 */
#include "tools/uiartgen/catalogue.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace uiartgen {

void Catalogue::add(std::string name, Svg svg, std::vector<Place> places) {
  // Checked before anything is moved, so a refused picture leaves the catalogue unchanged.
  if (find(name) != nullptr) throw std::logic_error("picture made twice: " + name);
  pictures_.push_back({std::move(name), std::move(svg), std::move(places)});
}

namespace {

long long writePicture(const std::string& dir, const std::string& name, const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path file = fs::path(dir) / (name + ".svg");
  // A name such as "seq/00" needs the folder "seq" under dir first.
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return static_cast<long long>(text.size());
}

}  // namespace

// The pointer holds only until the next add, which may move the pictures.
const Picture* Catalogue::find(const std::string& name) const {
  for (const Picture& p : pictures_)
    if (p.name == name) return &p;
  return nullptr;
}

long long Catalogue::writeImages(const std::string& dir) const {
  long long bytes = 0;
  for (const Picture& p : pictures_) bytes += writePicture(dir, p.name, p.svg.str());
  return bytes;
}

long long Catalogue::writeImagesUnlike(const Catalogue& plain, const std::string& dir) const {
  long long bytes = 0;
  for (const Picture& p : pictures_) {
    const std::string text = p.svg.str();
    const Picture* same = plain.find(p.name);
    // Compares the complete SVG text; a picture that plain lacks is written as well.
    if (same == nullptr || same->svg.str() != text) bytes += writePicture(dir, p.name, text);
  }
  return bytes;
}

void Catalogue::writePlaces(const std::string& file, const std::string& header) const {
  std::ofstream out(file, std::ios::binary);
  out << header;
  for (const Picture& p : pictures_) {
    // A picture without places still gets its line, with name and size.
    out << p.name << " " << num(p.svg.width()) << "x" << num(p.svg.height());
    for (const Place& pl : p.places) {
      out << " " << pl.name << "@" << num(pl.x) << "," << num(pl.y) << "," << num(pl.w) << "," << num(pl.h);
    }
    out << "\n";
  }
  if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace uiartgen
