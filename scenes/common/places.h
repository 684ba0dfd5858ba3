#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "scenes/common/ui_kit.h"

namespace scenes {

// The sizes of the UI pictures and the spots on them (where labels, icons and buttons go), as
// the art tool wrote them to images/places.txt, so the scenes never retype a rectangle.
class PlaceBook {
 public:
  // Reads a places file; each bad line is logged with the file and line and skipped.
  static PlaceBook read(const std::filesystem::path& file);

  // A missing picture or spot is logged once by name and answers a zero rectangle or size.
  Place place(std::string_view picture, std::string_view spot);
  engine::Vec2 pictureSize(std::string_view picture);
  // Everything asked for and not found, as "picture" or "picture spot".
  const std::vector<std::string>& missing() const { return missing_; }

 private:
  struct Picture {
    engine::Vec2 size;
    std::map<std::string, Place, std::less<>> spots;
  };
  void noteMissing(std::string name);

  std::filesystem::path file_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::vector<std::string> missing_;
};

// The game's own book, read once from the assets folder.
PlaceBook& places();
inline Place place(std::string_view picture, std::string_view spot) { return places().place(picture, spot); }
inline engine::Vec2 pictureSize(std::string_view picture) { return places().pictureSize(picture); }

}  // namespace scenes
