// icongen [SVG [FOLDER]]: draws the desktop icon at every hicolor size the menu asks for, with
// the same SVG renderer the game uses, into FOLDER/NxN/<name>.png. By default it reads and
// writes the source tree's packaging/icons.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

// Stops at the first size that fails, leaving the smaller ones already written. Returns 2 for bad
// arguments and 1 when reading, drawing or saving fails.
int main(int argc, char** argv) {
  const fs::path icons = (fs::path(GLIMMERPOP_SOURCE_ASSETS) / ".." / "packaging" / "icons").lexically_normal();
  fs::path svg = icons / "org.glimmerpop.Glimmerpop.svg";
  fs::path out = icons;
  if (argc > 3 || (argc > 1 && std::string(argv[1]).starts_with("-"))) {
    std::fprintf(stderr, "usage: icongen [SVG [FOLDER]]\n");
    return 2;
  }
  if (argc > 1) svg = argv[1];
  if (argc > 2) out = argv[2];

  std::ifstream in(svg, std::ios::binary);
  // These iterators bypass the stream's state flags, so `!in` below catches a failed open and the
  // empty test catches a file with no bytes.
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in || text.empty()) {
    std::fprintf(stderr, "icongen: cannot read %s\n", svg.string().c_str());
    return 1;
  }
  for (int size : {48, 64, 128, 256, 512}) {
    // The stream reads straight from `text`, which must outlive it. Drawing moves the read
    // position and leaves the stream open, so each size opens and closes its own.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (picture == nullptr) {
      std::fprintf(stderr, "icongen: cannot draw %s: %s\n", svg.string().c_str(), IMG_GetError());
      return 1;
    }
    const std::string px = std::to_string(size);
    const fs::path folder = out / (px + "x" + px);
    std::error_code ec;
    // With `ec` a failure does not throw; a folder that could not be made shows up as a failed
    // save below.
    fs::create_directories(folder, ec);
    const fs::path file = folder / svg.filename().replace_extension(".png");
    const bool saved = IMG_SavePNG(picture, file.string().c_str()) == 0;
    SDL_FreeSurface(picture);
    if (!saved) {
      std::fprintf(stderr, "icongen: cannot write %s: %s\n", file.string().c_str(), IMG_GetError());
      return 1;
    }
    std::printf("icongen: %s\n", file.string().c_str());
  }
  return 0;
}
