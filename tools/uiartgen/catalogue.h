#pragma once
// Every picture the generator makes, with the empty places where the scenes put labels,
// icons and buttons, so panels and their contents line up without guessing.
#include <string>
#include <vector>

#include "tools/uiartgen/svg.h"

namespace uiartgen {

struct Place {
  std::string name;
  double x, y, w, h;  // picture pixels, top-left origin
};

struct Picture {
  std::string name;  // file name without ".svg"; "seq/00" for frames of a sequence
  Svg svg;
  std::vector<Place> places;
};

class Catalogue {
 public:
  void add(std::string name, Svg svg, std::vector<Place> places = {});
  const std::vector<Picture>& pictures() const { return pictures_; }

  // Writes every picture under dir (creating sequence folders) and returns the bytes written.
  long long writeImages(const std::string& dir) const;
  // The same for only the pictures that differ from plain's of the same name: another
  // palette's folder holds just what that palette changes.
  long long writeImagesUnlike(const Catalogue& plain, const std::string& dir) const;
  // One line per picture: name, size, then each place as name@x,y,w,h.
  void writePlaces(const std::string& file, const std::string& header) const;

 private:
  const Picture* find(const std::string& name) const;

  std::vector<Picture> pictures_;
};

}  // namespace uiartgen
