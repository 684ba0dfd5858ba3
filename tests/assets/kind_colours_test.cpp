// The six colour kinds' bubble pictures stay apart in every palette: for protanopes,
// deuteranopes and tritanopes (simulated) by CIEDE2000, and in grey by CIELAB lightness.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/palette.h"
#include "tests/support/colour_vision.h"

namespace {

namespace fs = std::filesystem;
using core::Palette;
using testsupport::Lab;
using testsupport::Vision;

// The standard palette's pictures are the plain ones; every other palette has its own folder.
fs::path kindPicture(Palette palette, int kind) {
  fs::path dir = fs::path(GLIMMERPOP_SOURCE_ASSETS) / "images";
  if (palette != Palette::Standard) dir /= core::paletteFolder(palette);
  return dir / ("_bubble_" + std::to_string(kind) + ".svg");
}

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// The bubble's main colour as drawn: its body where the shading passes through the base tone,
// at two spots clear of the symbol, the highlights and the rim (3 x 3 pixels each).
std::optional<Rgb> mainColour(const fs::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (loaded == nullptr) return std::nullopt;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (s == nullptr) return std::nullopt;
  Rgb sum;
  int n = 0;
  for (auto [cx, cy] : {std::pair{11, 39}, std::pair{41, 10}}) {
    for (int y = cy - 1; y <= cy + 1; ++y) {
      for (int x = cx - 1; x <= cx + 1; ++x) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        sum.r += p[0];
        sum.g += p[1];
        sum.b += p[2];
        ++n;
      }
    }
  }
  SDL_FreeSurface(s);
  return Rgb{sum.r / n, sum.g / n, sum.b / n};
}

struct Spread {
  double grey = 1e9;                   // smallest L* difference of two kinds
  std::array<double, 4> vision{};      // smallest CIEDE2000 per vision, kVisions' order
  std::array<std::string, 4> closest;  // the pair that gives it
};

Spread spreadOf(const std::vector<Rgb>& kinds) {
  Spread s;
  s.vision.fill(1e9);
  for (std::size_t v = 0; v < testsupport::kVisions.size(); ++v) {
    std::vector<Lab> seen;
    for (const Rgb& c : kinds) seen.push_back(testsupport::seenAs(testsupport::kVisions[v], c.r, c.g, c.b));
    for (std::size_t i = 0; i < seen.size(); ++i) {
      for (std::size_t j = i + 1; j < seen.size(); ++j) {
        const double d = testsupport::ciede2000(seen[i], seen[j]);
        if (d < s.vision[v]) {
          s.vision[v] = d;
          s.closest[v] = std::to_string(i + 1) + "-" + std::to_string(j + 1);
        }
        if (v == 0) s.grey = std::min(s.grey, std::abs(seen[i].L - seen[j].L));
      }
    }
  }
  return s;
}

std::string describe(const Spread& s) {
  std::ostringstream out;
  out.precision(3);
  out << "grey dL* " << s.grey;
  for (std::size_t v = 0; v < s.vision.size(); ++v)
    out << ", " << testsupport::visionName(testsupport::kVisions[v]) << " " << s.vision[v] << " (kinds " << s.closest[v]
        << ")";
  return out.str();
}

// Floors, in CIEDE2000 units (about 1 is the smallest difference seen between large patches
// side by side) and in L*. A bubble is small, moves and must be told at a glance, so every
// palette keeps two kinds 12 apart for every vision and 10 L* apart in grey; a palette made
// for a vision keeps them 18 apart for it, and the high-contrast one 15 everywhere, 14 in grey.
struct Floors {
  Palette palette;
  double grey;
  std::array<double, 4> vision;  // normal, protanopia, deuteranopia, tritanopia
};
constexpr Floors kFloors[] = {
    {Palette::Standard, 10, {12, 12, 12, 12}},
    {Palette::RedGreen, 10, {12, 18, 18, 12}},
    {Palette::BlueYellow, 10, {12, 12, 12, 18}},
    {Palette::HighContrast, 14, {15, 15, 15, 15}},
};

TEST(KindColours, EveryPaletteKeepsTheKindsApartForEveryVisionAndInGrey) {
  for (const Floors& floors : kFloors) {
    const std::string name(core::paletteName(floors.palette));
    std::vector<Rgb> kinds;
    for (int kind = 1; kind <= core::kColourKinds; ++kind) {
      const auto colour = mainColour(kindPicture(floors.palette, kind));
      ASSERT_TRUE(colour) << kindPicture(floors.palette, kind) << " does not decode";
      kinds.push_back(*colour);
    }
    const Spread s = spreadOf(kinds);
    SCOPED_TRACE(name + ": " + describe(s));
    EXPECT_GE(s.grey, floors.grey);
    for (std::size_t v = 0; v < s.vision.size(); ++v)
      EXPECT_GE(s.vision[v], floors.vision[v]) << testsupport::visionName(testsupport::kVisions[v]);
  }
}

TEST(KindColours, ThePicturesWearTheirPalettesColours) {
  // The pictures are generated from the palette table; a table changed without drawing them
  // again would leave the game's tints and its bubbles apart.
  for (const Floors& floors : kFloors) {
    for (int kind = 1; kind <= core::kColourKinds; ++kind) {
      const auto drawn = mainColour(kindPicture(floors.palette, kind));
      ASSERT_TRUE(drawn);
      const core::Rgb table = core::kindColour(floors.palette, kind);
      const double d = testsupport::ciede2000(testsupport::seenAs(Vision::Normal, drawn->r, drawn->g, drawn->b),
                                              testsupport::seenAs(Vision::Normal, table.r, table.g, table.b));
      EXPECT_LT(d, 3.0) << core::paletteName(floors.palette) << " kind " << kind;
    }
  }
}

}  // namespace
