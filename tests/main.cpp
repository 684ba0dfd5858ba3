#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Run headless and silent even when started by hand outside ctest.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
