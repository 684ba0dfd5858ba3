// uiartgen: writes the interface pictures (HUD, panels, buttons, map, title) as SVG.
//   uiartgen [--out DIR] [--places FILE]
// DIR defaults to the source tree's assets/images, FILE to DIR/places.txt (installed with the
// pictures; the scenes read their places from it).
// Goal icons and guides draw the play scene's own bubbles, read from DIR: run artgen first.
// Pictures that show a bubble kind come out again, in each other palette, under
// DIR/palettes/<key>/, where the game looks first while that palette is chosen.
#include <cstdio>
#include <exception>
#include <string>

#include "tools/uiartgen/catalogue.h"
#include "tools/uiartgen/drawn_palette.h"
#include "tools/uiartgen/embed.h"
#include "tools/uiartgen/parts.h"

namespace {

uiartgen::Catalogue drawAll(core::Palette palette) {
  uiartgen::setDrawnPalette(palette);
  uiartgen::Catalogue c;
  uiartgen::addButtons(c);
  uiartgen::addHud(c);
  uiartgen::addPlayPanels(c);
  uiartgen::addSocialArt(c);
  uiartgen::addGuides(c);
  uiartgen::addMapPages(c);
  uiartgen::addMapUi(c);
  uiartgen::addTitle(c);
  uiartgen::addServices(c);
  return c;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string assets = GLIMMERPOP_SOURCE_ASSETS;
  std::string out = assets + "/images";
  std::string places;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--out" || arg == "--places") && i + 1 < argc) {
      (arg == "--out" ? out : places) = argv[++i];
    } else {
      std::fprintf(stderr, "usage: uiartgen [--out DIR] [--places FILE]\n");
      return 2;
    }
  }
  if (places.empty()) places = out + "/places.txt";
  try {
    uiartgen::setPlayArtFolder(out);
    const uiartgen::Catalogue c = drawAll(core::Palette::Standard);
    long long bytes = c.writeImages(out);
    for (int p = 1; p < core::kPaletteCount; ++p) {
      const auto palette = static_cast<core::Palette>(p);
      bytes += drawAll(palette).writeImagesUnlike(c, out + "/" + core::paletteFolder(palette));
    }
    c.writePlaces(places,
                  "# Written by uiartgen. One picture a line: name WxH, then its places\n"
                  "# (where labels, icons and buttons go) as name@x,y,w,h in picture pixels.\n");
    std::printf("uiartgen: %zu pictures and their other palettes' versions, %lld bytes in %s\n", c.pictures().size(),
                bytes, out.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "uiartgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
