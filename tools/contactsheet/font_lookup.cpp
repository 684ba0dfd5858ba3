/*
 * Asks fontconfig for the best matching font and returns its file path, using a configuration
 * loaded and released within the call.
 */
#include "tools/contactsheet/font_lookup.h"

#include <fontconfig/fontconfig.h>

namespace contactsheet {

std::string findFontFile(const std::string& pattern) {
  std::string result;
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (config == nullptr) return result;
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
  if (wanted != nullptr) {
    // Both substitutions must come before FcFontMatch, which expects a completed pattern.
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &status);
    if (match != nullptr) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
        // The string belongs to match, so it is copied before the pattern is destroyed.
        result = reinterpret_cast<const char*>(file);
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
  }
  FcConfigDestroy(config);
  return result;
}

}  // namespace contactsheet
