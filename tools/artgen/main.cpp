// artgen [FOLDER]: writes the play scene's pictures (bubbles, cannon, characters, backgrounds,
// particle textures) as SVG into FOLDER, by default the source tree's assets/images.
// Every picture comes from code here, so one change of style reaches all of them.
#include "tools/artgen/art.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  std::string dir = std::string(GLIMMERPOP_SOURCE_ASSETS) + "/images";
  if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
    std::fprintf(stderr, "usage: artgen [FOLDER]\n");
    return 2;
  }
  if (argc == 2) dir = argv[1];
  artgen::Output out(dir);
  artgen::writeBubbles(out);
  artgen::writePlayProps(out);
  artgen::writePup(out);
  artgen::writeMonster(out);
  artgen::writeBackgrounds(out);
  artgen::writeParticles(out);
  std::printf("artgen: %zu pictures, %ju bytes, in %s\n", out.names().size(), out.bytes(), dir.c_str());
  return out.failed() ? 1 : 0;
}
