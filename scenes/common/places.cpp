/*
 * Reads a text table of picture sizes and named rectangles and answers lookups from it. read()
 * takes the file line by line through parseSize() and parseRect(), both resting on parseNumber().
 * place() and pictureSize() search the resulting maps, and on a miss they call noteMissing() and
 * answer zeros. places() loads its book on the first call, so the assets root must be right by
 * then.
 */
#include "scenes/common/places.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/log/log.h"

namespace scenes {
namespace {

std::optional<float> parseNumber(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one number, so "12px" and an empty text are refused.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "WxH"
std::optional<engine::Vec2> parseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto w = parseNumber(text.substr(0, x)), h = parseNumber(text.substr(x + 1));
  if (!w || !h) return std::nullopt;
  return engine::Vec2{*w, *h};
}

// "x,y,w,h"
std::optional<Place> parseRect(std::string_view text) {
  float v[4];
  for (int i = 0; i < 4; ++i) {
    // The fourth number takes all that is left, so "1,2,3,4,5" fails on "4,5", and "1,2,3" fails
    // for want of a third comma.
    const std::size_t comma = i < 3 ? text.find(',') : text.size();
    if (comma == std::string_view::npos) return std::nullopt;
    const auto n = parseNumber(text.substr(0, comma));
    if (!n) return std::nullopt;
    v[i] = *n;
    // Clamped because comma + 1 is past the end in the last round, and remove_prefix() must not be
    // given more than the size.
    text.remove_prefix(std::min(text.size(), comma + 1));
  }
  return Place{v[0], v[1], v[2], v[3]};
}

}  // namespace

PlaceBook PlaceBook::read(const std::filesystem::path& file) {
  PlaceBook book;
  book.file_ = file;
  std::ifstream in(file);
  if (!in) {
    engine::log::error("places: cannot read " + file.string());
    return book;
  }
  std::string line;
  for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = file.string() + ":" + std::to_string(lineNumber);
    std::istringstream words(line);
    std::string name, sizeText, spotText;
    words >> name >> sizeText;
    const auto parsedSize = parseSize(sizeText);
    if (!parsedSize) {
      engine::log::error("places: " + where + ": expected NAME WxH, got \"" + line + "\"");
      continue;
    }
    Picture picture{*parsedSize, {}};
    bool good = true;
    while (good && words >> spotText) {
      const std::size_t at = spotText.find('@');
      const auto rect = at == std::string::npos ? std::nullopt : parseRect(std::string_view(spotText).substr(at + 1));
      // An "@" in first place means an empty spot name, refused like a missing rectangle.
      if (!rect || at == 0) {
        engine::log::error("places: " + where + ": bad spot \"" + spotText + "\" (expected name@x,y,w,h)");
        good = false;
        break;
      }
      // The first of two spots with the same name is kept, while a picture listed twice is
      // replaced by its later good line.
      picture.spots.emplace(spotText.substr(0, at), *rect);
    }
    // One bad spot drops the whole picture, its good spots included.
    if (good) book.pictures_[name] = std::move(picture);
  }
  return book;
}

void PlaceBook::noteMissing(std::string name) {
  if (std::find(missing_.begin(), missing_.end(), name) != missing_.end()) return;
  engine::log::error("places: no \"" + name + "\" in " + file_.string());
  missing_.push_back(std::move(name));
}

Place PlaceBook::place(std::string_view picture, std::string_view spot) {
  const auto found = pictures_.find(picture);
  if (found != pictures_.end()) {
    const auto s = found->second.spots.find(spot);
    if (s != found->second.spots.end()) return s->second;
  }
  noteMissing(std::string(picture) + " " + std::string(spot));
  return {0, 0, 0, 0};
}

engine::Vec2 PlaceBook::pictureSize(std::string_view picture) {
  const auto found = pictures_.find(picture);
  if (found != pictures_.end()) return found->second.size;
  noteMissing(std::string(picture));
  return {0, 0};
}

PlaceBook& places() {
  static PlaceBook book = PlaceBook::read(engine::assets::root() / "images" / "places.txt");
  return book;
}

}  // namespace scenes
