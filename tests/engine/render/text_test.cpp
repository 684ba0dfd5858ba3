#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/text_cache.h"

namespace engine {
namespace {

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y) {
    if (std::memcmp(static_cast<const Uint8*>(a->pixels) + y * a->pitch,
                    static_cast<const Uint8*>(b->pixels) + y * b->pitch, std::size_t(a->w) * 4) != 0)
      return false;
  }
  return true;
}

// The one face moves between sizes: each text must come out as from a face opened at its size.
TEST(Text, OneFaceGivesEachSizeItsOwnPixels) {
  const TextStyle sizes[] = {{.pixelSize = 24}, {.pixelSize = 40, .outline = 3}, {.pixelSize = 13}};
  Fonts shared;
  for (int round = 0; round < 2; ++round) {
    for (const TextStyle& style : sizes) {
      SCOPED_TRACE(style.pixelSize);
      Fonts fresh;
      SurfacePtr expected = TextCache::render(fresh, "Score 1,250\nLevel 7", style);
      SurfacePtr got = TextCache::render(shared, "Score 1,250\nLevel 7", style);
      ASSERT_TRUE(expected && got);
      EXPECT_TRUE(samePixels(expected.get(), got.get()));
    }
  }
  SurfacePtr small = TextCache::render(shared, "W", {.pixelSize = 13});
  SurfacePtr large = TextCache::render(shared, "W", {.pixelSize = 40});
  ASSERT_TRUE(small && large);
  EXPECT_GT(large->h, small->h * 2);
}

}  // namespace
}  // namespace engine
