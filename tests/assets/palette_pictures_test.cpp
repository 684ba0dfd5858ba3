// Every picture that shows a bubble kind has its own version in each other palette, wearing
// that palette's colours, so a player sees the same kinds in the guides, the HUD, the shop
// and the title as on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/palette.h"

namespace {

namespace fs = std::filesystem;
using core::Palette;

fs::path imagesDir() { return fs::path(GLIMMERPOP_SOURCE_ASSETS) / "images"; }

std::string lowerText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

std::string hexOf(core::Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

std::vector<int> kindsShown(const std::string& svgText, Palette palette) {
  std::vector<int> kinds;
  for (int kind = 1; kind <= core::kColourKinds; ++kind)
    if (svgText.find(hexOf(core::kindColour(palette, kind))) != std::string::npos) kinds.push_back(kind);
  return kinds;
}

// The plain pictures (names without ".svg") that carry a standard kind colour.
std::vector<std::string> picturesShowingKinds() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(imagesDir(), ec)) {
    fs::path rel = fs::relative(entry.path(), imagesDir());
    if (!entry.is_regular_file() || entry.path().extension() != ".svg" || *rel.begin() == "palettes") continue;
    if (!kindsShown(lowerText(entry.path()), Palette::Standard).empty())
      names.push_back(rel.replace_extension().generic_string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Pictures that show the kinds only in tints of their colours, which no search for the colours
// themselves finds.
const char* const kTintedOnly[] = {"xuanwo"};

TEST(PalettePictures, EveryPictureShowingAKindHasEachPalettesOwn) {
  std::vector<std::string> names = picturesShowingKinds();
  // The board's bubbles, the guides and the title's logo are among them: the search works.
  for (const char* known : {"_bubble_1", "guide_Panel_1", "logo", "sprite_qiu/00"})
    ASSERT_NE(std::find(names.begin(), names.end(), known), names.end()) << known;
  names.insert(names.end(), std::begin(kTintedOnly), std::end(kTintedOnly));

  for (int p = 1; p < core::kPaletteCount; ++p) {
    const auto palette = static_cast<Palette>(p);
    std::string missing;
    for (const std::string& name : names)
      if (!fs::is_regular_file(imagesDir() / core::paletteFolder(palette) / (name + ".svg"))) missing += " " + name;
    EXPECT_TRUE(missing.empty()) << core::paletteName(palette) << " lacks" << missing;
  }
}

TEST(PalettePictures, EachPalettesVersionWearsItsColoursInsteadOfTheStandardOnes) {
  for (const std::string& name : picturesShowingKinds()) {
    const std::vector<int> plainKinds = kindsShown(lowerText(imagesDir() / (name + ".svg")), Palette::Standard);
    for (int p = 1; p < core::kPaletteCount; ++p) {
      const auto palette = static_cast<Palette>(p);
      const fs::path own = imagesDir() / core::paletteFolder(palette) / (name + ".svg");
      if (!fs::is_regular_file(own)) continue;  // the test above names it
      const std::string text = lowerText(own);
      EXPECT_EQ(kindsShown(text, palette), plainKinds) << own << " shows other kinds than the plain picture";
      EXPECT_TRUE(kindsShown(text, Palette::Standard).empty()) << own << " still wears standard colours";
    }
  }
}

}  // namespace
