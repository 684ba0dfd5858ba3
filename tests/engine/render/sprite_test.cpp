/*
 * Follows a picture from its name to the texture drawn for it, and ends with the letterbox
 * arithmetic of the window. A name is screened, loaded into a Sprite and measured from the SVG's
 * opening tag; TextureCache then makes one texture per picture and pixel size. The cache tests
 * move time by hand: newFrame() starts a frame, get() counts as drawing in it, and eviction
 * depends on which frame last drew a texture. Several tests build their own TextureCache, because
 * which size of a picture came first changes the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/log/log.h"
#include "engine/render/image_files.h"
#include "engine/render/sprite.h"
#include "engine/render/svg_size.h"
#include "engine/render/texture_cache.h"
#include "engine/render/viewport.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

TEST(Sprite, LoadsPicturesAndFrameSequencesByName) {
  addImageRoot(GLIMMERPOP_TEST_DATA "/render");
  const Sprite square = Sprite::load("square");
  ASSERT_TRUE(square);
  EXPECT_EQ(square.size(), (Vec2{40, 40}));
  EXPECT_EQ(Sprite::load("square"), square) << "one picture per name";
  EXPECT_EQ(Sprite::load("wide").size(), (Vec2{80, 20})) << "size from the viewBox";
  const auto frames = Sprite::loadSequence("blink");
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[2].name(), "blink/02");

  // Capturing starts here so that the two loads of one missing name are all it has seen when the
  // warnings are counted. The path that climbs out of the folder comes after the count, so its
  // logging is left open.
  LogCapture log;
  EXPECT_FALSE(Sprite::load("no_such_picture"));
  EXPECT_FALSE(Sprite::load("no_such_picture"));
  EXPECT_EQ(log.count(LogLevel::warning), 1u) << "a missing picture is reported once";
  EXPECT_FALSE(Sprite::load("../../etc/passwd"));
  EXPECT_TRUE(Sprite::loadSequence("no_such_sequence").empty());
}

TEST(Sprite, PictureNamesCannotLeaveTheImageFolder) {
  // Each name breaks the rule in its own way: empty, absolute, climbing out at once or after a
  // harmless first part, an empty part in the middle or at the end, a backslash, a lone dot, a
  // control character.
  for (const char* bad : {"", "/etc/passwd", "../x", "a/../../b", "a//b", "a/", "x\\y", "a/./b", "name\n"})
    EXPECT_FALSE(isSafeImageName(bad)) << bad;
  // Dots are refused only as a whole path part, so the one inside "traget1.v2" passes.
  for (const char* good : {"bubble_3", "Prefabs/BG1", "shoot_begin/07", "traget1.v2"})
    EXPECT_TRUE(isSafeImageName(good)) << good;
}

struct SizeCase {
  const char* svg;
  float w, h;
};

TEST(Sprite, SvgSizeComesFromWidthHeightOrViewBox) {
  // Lengths in the tag win over the viewBox: 100px by 50px gives 100 x 50, not 10 x 5. A
  // percentage counts as no length, and a missing side is taken from the viewBox as it stands:
  // height 80 with a 30 x 40 box gives 30 x 80, not 60 x 80 by ratio. The last case needs the
  // whole tag name matched, or <svgx> would answer 1 x 1.
  const SizeCase cases[] = {
      {R"(<svg width="72" height="36">)", 72, 36},
      {R"(<?xml version="1.0"?><svg xmlns="x" viewBox="0 0 792 1320">)", 792, 1320},
      {R"(<svg width="100px" height='50px' viewBox="0 0 10 5">)", 100, 50},
      {R"(<svg width="100%" height="100%" viewBox="0,0,30,40">)", 30, 40},
      {R"(<svg viewBox="0 0 30 40" height="80">)", 30, 80},
      {"<svgx width='1' height='1'><svg\nwidth='5' height='6'>", 5, 6},
  };
  for (const SizeCase& c : cases) {
    auto size = svgNaturalSize(c.svg);
    ASSERT_TRUE(size) << c.svg;
    EXPECT_FLOAT_EQ(size->width, c.w) << c.svg;
    EXPECT_FLOAT_EQ(size->height, c.h) << c.svg;
  }
  // No usable size means an empty result, not zero: no lengths at all, a zero side, no svg tag, a
  // viewBox that is not numbers, a quote left open.
  for (const char* bad :
       {"<svg>", "<svg width='0' height='5'>", "no svg here", "<svg viewBox='0 0 a b'>", "<svg width=\"5"})
    EXPECT_FALSE(svgNaturalSize(bad)) << bad;
}

TEST(Sprite, SvgsAreRasterisedPerSizeAndCached) {
  testing::HeadlessScreen screen(64, 64);
  TextureCache& cache = screen.render->graphics().textures();
  const Sprite square = Sprite::load("square");
  SDL_Texture* a = cache.get(*square.picture(), 40, 40);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache.get(*square.picture(), 40, 40), a);
  int w = 0, h = 0;
  // The picture already has a texture at 40, so this later size may come from a bucket; hence a
  // range and not exactly 200.
  SDL_Texture* big = cache.get(*square.picture(), 200, 200);
  SDL_QueryTexture(big, nullptr, nullptr, &w, &h);
  EXPECT_GE(w, 200);
  EXPECT_LE(w, 210) << "drawn sharp at about the size asked";
  // Above 128 pixels sizes share buckets, so a growing sprite does not rasterise every frame.
  EXPECT_EQ(TextureCache::bucket(200), TextureCache::bucket(199));
  EXPECT_EQ(TextureCache::bucket(90), 90);
  // A bucket rounds up, never down, so the texture is not stretched; the two checks allow 1000 to
  // become at most 1049.
  EXPECT_GE(TextureCache::bucket(1000), 1000);
  EXPECT_LT(TextureCache::bucket(1000), 1050);
}

TEST(Sprite, APicturesFirstSizeIsMadeExactlyAndALaterOneStandsInAtFirst) {
  testing::HeadlessScreen screen(64, 64);
  // A cache of its own, with no sizes seen yet, so that 300 below really is the first.
  TextureCache cache(screen.render->graphics().renderer());
  const Sprite square = Sprite::load("square");
  auto widthOf = [](SDL_Texture* t) {
    int w = 0, h = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    return w;
  };
  // If 300 were itself a bucket size, the exact width checked next would prove nothing.
  ASSERT_NE(TextureCache::bucket(300), 300);
  cache.newFrame();
  EXPECT_EQ(widthOf(cache.get(*square.picture(), 300, 300)), 300);
  EXPECT_FALSE(cache.providedStandIns()) << "rasterised once, at the size drawn";
  cache.newFrame();
  EXPECT_EQ(widthOf(cache.get(*square.picture(), 600, 600)), TextureCache::bucket(600));
  EXPECT_TRUE(cache.providedStandIns()) << "a size that may keep changing waits a frame";
  cache.newFrame();
  EXPECT_EQ(widthOf(cache.get(*square.picture(), 600, 600)), 600);
}

TEST(Sprite, TextureCacheStaysInsideItsBudgetButKeepsWhatTheLastTwoFramesDrew) {
  testing::HeadlessScreen screen(64, 64);
  // Room for three textures of 100 x 100 at four bytes a pixel: 120,000 bytes.
  const std::size_t budget = 100 * 100 * 4 * 3;
  TextureCache small(screen.render->graphics().renderer(), budget);
  const Sprite square = Sprite::load("square");
  for (int size = 20; size <= 120; size += 4) {
    small.newFrame();
    ASSERT_NE(small.get(*square.picture(), size, size), nullptr);
    // This frame's and the last frame's textures may not be evicted, so the total may pass the
    // budget by two of the current size: at 120 that is 2 x 57,600 bytes.
    EXPECT_LE(small.bytes(), budget + std::size_t(size * size * 4) * 2) << size;
  }
  EXPECT_GE(small.size(), 1u);

  // Frames that draw more than the budget holds: each of their textures stays while they draw.
  small.newFrame();
  // Seven sizes from 101 to 125, all too small for buckets, take about 359,000 bytes together,
  // three times the budget.
  for (int size = 101; size <= 125; size += 4) small.get(*square.picture(), size, size);
  small.newFrame();
  std::vector<SDL_Texture*> drawn;
  for (int size = 101; size <= 125; size += 4) drawn.push_back(small.get(*square.picture(), size, size));
  EXPECT_GT(small.bytes(), budget);
  // Equal pointers show that making the later sizes evicted none of the earlier ones.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(small.get(*square.picture(), 101 + 4 * i, 101 + 4 * i), drawn[std::size_t(i)]);
  // Two frames without drawing take all seven out of protection, so the next get() can evict down
  // to the budget.
  small.newFrame();
  small.newFrame();
  ASSERT_NE(small.get(*square.picture(), 20, 20), nullptr);
  EXPECT_LE(small.bytes(), budget);
}

TEST(Sprite, ASettledSizeDropsItsStandInsAndComesBackWithoutOne) {
  testing::HeadlessScreen screen(64, 64);
  TextureCache cache(screen.render->graphics().renderer());
  const Sprite square = Sprite::load("square");
  cache.newFrame();
  cache.get(*square.picture(), 300, 300);
  SDL_Texture* standIn = cache.get(*square.picture(), 150, 150);  // a second size seen once: a bucket
  EXPECT_TRUE(cache.providedStandIns());
  cache.newFrame();
  SDL_Texture* own = cache.get(*square.picture(), 150, 150);
  EXPECT_FALSE(cache.providedStandIns());
  EXPECT_NE(own, standIn);
  // The two left are 300, though this frame did not draw it, and the exact 150.
  EXPECT_EQ(cache.size(), 2u) << "the stand-in goes once the picture has its own size";
  int w = 0, h = 0;
  SDL_QueryTexture(own, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 150);

  // Dropped (its scene went), then drawn again at both sizes: straight to their own textures.
  cache.newFrame();
  cache.dropUnused();
  EXPECT_EQ(cache.size(), 0u);
  cache.newFrame();
  cache.get(*square.picture(), 300, 300);
  SDL_Texture* again = cache.get(*square.picture(), 150, 150);
  EXPECT_FALSE(cache.providedStandIns());
  SDL_QueryTexture(again, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 150);
  // Small sizes have no buckets: the first texture at such a size is its own and is kept.
  cache.newFrame();
  SDL_Texture* small = cache.get(*square.picture(), 40, 40);
  cache.newFrame();
  EXPECT_EQ(cache.get(*square.picture(), 40, 40), small);
  cache.newFrame();
  cache.get(*square.picture(), 150, 150);
  cache.get(*square.picture(), 60, 60);
  cache.newFrame();
  cache.get(*square.picture(), 60, 60);
  EXPECT_EQ(cache.peek(*square.picture(), 40, 40), small);
}

TEST(Sprite, TextureCacheDropsWhatAFrameDidNotDraw) {
  testing::HeadlessScreen screen(64, 64);
  TextureCache cache(screen.render->graphics().renderer());
  const Sprite square = Sprite::load("square");
  cache.newFrame();
  SDL_Texture* kept = cache.get(*square.picture(), 40, 40);
  ASSERT_NE(cache.get(*square.picture(), 60, 60), nullptr);
  cache.newFrame();
  EXPECT_EQ(cache.get(*square.picture(), 40, 40), kept);
  const std::size_t both = cache.bytes();
  // Being drawn in the previous frame does not help here, unlike under the budget: 60 goes because
  // the current frame drew only 40.
  cache.dropUnused();
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_LT(cache.bytes(), both);
  EXPECT_EQ(cache.get(*square.picture(), 40, 40), kept) << "what the frame drew stays";
}

struct BoxCase {
  int w, h;
  PixelRect view;
};

TEST(Window, LetterboxKeepsThePortraitRange) {
  // Both limits are height over width, about 1.667 and 2.197.
  const float lo = 800.0f / 480.0f, hi = 870.0f / 660.0f * lo;
  // At 1920 x 1080 the view is 1080 / 1.667 = 648 wide, with (1920 - 648) / 2 = 636 on each side.
  // At 1000 x 3000 it is 1000 x 2.197 = 2197 high, and half of the 803 left over is cut to 401. An
  // empty window gives an empty view.
  const BoxCase cases[] = {
      {480, 800, {0, 0, 480, 800}},        // the design shape fills the window
      {1920, 1080, {636, 0, 648, 1080}},   // a wide screen gets bars at the sides
      {1080, 1920, {0, 0, 1080, 1920}},    // a tall phone shape is within the range
      {1000, 3000, {0, 401, 1000, 2197}},  // taller than the range: bars above and below
      {0, 0, {0, 0, 0, 0}},
  };
  for (const BoxCase& c : cases) EXPECT_EQ(letterbox(c.w, c.h, lo, hi), c.view) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace engine
