/*
 * Asks fontconfig for a file matching the pattern, then opens it with SDL_ttf on the first call of
 * at() and keeps that one face, so later calls only change its size. A failure to start, find or
 * open is remembered in failed_: it is logged once, and later calls return null at once.
 */
#include "engine/render/font.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

std::optional<std::filesystem::path> findFontFile(const std::string& pattern) {
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return std::nullopt;
  std::optional<std::filesystem::path> result;
  if (FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
    FcConfigSubstitute(config, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult status = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pat, &status)) {
      FcChar8* file = nullptr;
      // The string belongs to the match, so the path copies it before the match is destroyed.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
        result = std::filesystem::path(reinterpret_cast<const char*>(file));
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  FcConfigDestroy(config);
  return result;
}

Fonts::Fonts(std::string pattern) : pattern_(std::move(pattern)) {}

Fonts::~Fonts() {
  // The face has to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
  if (font_ != nullptr) TTF_CloseFont(font_);
  if (started_) TTF_Quit();
}

TTF_Font* Fonts::at(int pixelSize) {
  if (failed_) return nullptr;
  pixelSize = std::clamp(pixelSize, 1, 1024);
  if (font_ != nullptr) {
    if (pixelSize != size_) {
      // A refused size leaves the face, size_ and failed_ as they were, so the next call can try
      // again.
      if (TTF_SetFontSize(font_, pixelSize) != 0) {
        log::error("cannot set the font to " + std::to_string(pixelSize) + " px: " + TTF_GetError());
        return nullptr;
      }
      size_ = pixelSize;
    }
    return font_;
  }
  if (!looked_) {
    looked_ = true;
    if (TTF_Init() != 0) {
      failed_ = true;
      log::error(std::string("cannot start the font renderer: ") + TTF_GetError());
      return nullptr;
    }
    started_ = true;
    auto file = findFontFile(pattern_);
    if (!file) {
      failed_ = true;
      log::error("no font found for '" + pattern_ + "' (install fonts-dejavu-core)");
      return nullptr;
    }
    file_ = *file;
  }
  font_ = TTF_OpenFont(file_.c_str(), pixelSize);
  if (font_ == nullptr) {
    failed_ = true;
    log::error("cannot open font " + file_.string() + ": " + TTF_GetError());
    return nullptr;
  }
  size_ = pixelSize;
  return font_;
}

}  // namespace engine
