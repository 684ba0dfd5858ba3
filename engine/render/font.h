#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The file fontconfig picks for a pattern such as "sans:bold"; nothing if it finds none.
std::optional<std::filesystem::path> findFontFile(const std::string& pattern);

// One typeface, opened once and set to each pixel size as it is asked for: a face per size would
// hold its own copy of the font's tables and caches. The default is a bold sans, since every
// number in the game wants to read at a glance.
class Fonts {
 public:
  explicit Fonts(std::string pattern = "sans:bold");
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face set to this size, which holds until the next call; null (with one logged error)
  // when no font can be found or opened.
  TTF_Font* at(int pixelSize);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::string pattern_;
  std::filesystem::path file_;
  bool looked_ = false, failed_ = false, started_ = false;
  TTF_Font* font_ = nullptr;
  int size_ = 0;
};

}  // namespace engine
