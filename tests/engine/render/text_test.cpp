/*
 * Checks that text rendered through one shared font face matches a freshly opened one, and that
 * the cache of text textures keeps to its byte budget. The first test compares surfaces pixel by
 * pixel and needs no renderer; the second draws through a software renderer and so has to mind the
 * order of destruction.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/render/text_cache.h"

namespace engine {
namespace {

bool samePixels(SDL_Surface* a, SDL_Surface* b) {
  // Size and format must agree before the rows are compared, or memcmp could read past the smaller
  // surface.
  if (a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
  for (int y = 0; y < a->h; ++y) {
    // Rows are compared one at a time because the pitch may include padding whose bytes mean
    // nothing. The width times 4 holds only for 32-bit surfaces.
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
  // The second round brings the shared face back from 13 to 24, so every size is also reached from
  // another one.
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

TEST(Text, TextsStayInsideTheirBudgetNewestFirst) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  {
    // The inner block ends the cache and its textures before the renderer they belong to is
    // destroyed.
    Fonts fonts;
    const std::size_t budget = 64 * 1024;
    TextCache texts(renderer, fonts, budget);
    // A score counting up: a new text every frame.
    TextTexture first = texts.get("0", {.pixelSize = 30});
    ASSERT_NE(first.texture, nullptr);
    for (int score = 1; score <= 400; ++score) {
      ASSERT_NE(texts.get(std::to_string(score * 25), {.pixelSize = 30}).texture, nullptr);
      ASSERT_LE(texts.bytes(), budget);
    }
    EXPECT_GT(texts.size(), 2u);
    EXPECT_LT(texts.size(), 400u);
    // The loop's last text was 400 x 25 = "10000", so this one is already the newest.
    const TextTexture latest = texts.get("10000", {.pixelSize = 30});
    EXPECT_EQ(texts.get("10000", {.pixelSize = 30}).texture, latest.texture) << "the newest are kept";
    // One text larger than the whole budget is still drawn.
    texts.setBudget(16);
    const TextTexture big = texts.get("A headline", {.pixelSize = 60});
    EXPECT_NE(big.texture, nullptr);
    // Everything older was evicted; only the text just asked for may exceed the budget.
    EXPECT_EQ(texts.size(), 1u);
  }
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace engine
