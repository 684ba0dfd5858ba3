#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The file fontconfig picks for a pattern such as "sans:bold"; nothing if it finds none.
std::optional<std::filesystem::path> findFontFile(const std::string& pattern);

// One typeface opened at the pixel sizes asked for. The default is a bold sans, since every
// number in the game wants to read at a glance.
class Fonts {
 public:
  explicit Fonts(std::string pattern = "sans:bold");
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Null (with one logged error) when no font can be found or opened.
  TTF_Font* at(int pixelSize);
  const std::filesystem::path& file() const { return file_; }

 private:
  std::string pattern_;
  std::filesystem::path file_;
  bool looked_ = false, failed_ = false, started_ = false;
  std::map<int, TTF_Font*> open_;
};

}  // namespace engine
