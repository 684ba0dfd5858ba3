#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/blend_rows.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/picture.h"
#include "engine/render/soft_texture.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

std::uint32_t* rowOf(SDL_Surface* s, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

// Noise that is opaque everywhere: what the sprites are drawn over.
std::shared_ptr<Picture> noiseBackground(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  std::mt19937 random(7);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) rowOf(s.get(), y)[x] = 0xFF000000u | (random() & 0xFFFFFF);
  return Picture::fromSurface("noise", std::move(s));
}

// A soft-edged disc with every alpha on its rim, and rows that mix short and long opaque,
// see-through and half-transparent stretches: every kind of run the compositor cuts.
std::shared_ptr<Picture> testSprite() {
  const int n = 40;
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888));
  std::mt19937 random(11);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const float dx = float(x) - 19.5f, dy = float(y) - 19.5f;
      const float edge = std::clamp((18.0f - std::sqrt(dx * dx + dy * dy)) / 6.0f, 0.0f, 1.0f);
      std::uint32_t a = std::uint32_t(edge * 255.0f);
      if (y < 4) a = (x / 3) % 3 == 0 ? 0 : (x / 5) % 2 == 0 ? 255 : random() & 0xFF;  // short runs
      rowOf(s.get(), y)[x] = a << 24 | (random() & 0xFFFFFF);
    }
  }
  return Picture::fromSurface("disc", std::move(s));
}

struct CopyCase {
  const char* name;
  Vec2 at;  // top left, in pixels
  float scale, degrees;
  Color tint;
  std::optional<SDL_Rect> clip;
  bool composited;    // false: SDL has to draw it
  bool exact = true;  // false: turned, sampled our own way; close to SDL's, not equal
};

// Every plain copy the compositor takes gives the pixels SDL's software renderer gives, on the
// offscreen picture and on a window's surface alike, and a turned one nearly so; the ones it
// cannot do go to SDL.
void expectSameAsSdl(Graphics& g) {
  constexpr int kNear = 40;  // per channel, for turned copies
  const int w = g.screenWidth(), h = g.screenHeight();
  ASSERT_NE(g.software(), nullptr);
  const auto bg = noiseBackground(w, h);
  const auto disc = testSprite();
  SDL_Texture* back = g.textures().get(*bg, w, h);
  SDL_Texture* sprite = g.textures().get(*disc, 40, 40);
  ASSERT_NE(back, nullptr);
  ASSERT_NE(sprite, nullptr);
  const Color white{}, tint{0.8f, 0.4f, 1.0f, 1.0f}, faded{1, 1, 1, 0.5f}, both{0.3f, 1.0f, 0.6f, 0.3f};
  const std::optional<SDL_Rect> none;
  const CopyCase cases[] = {
      {"plain", {10, 12}, 1, 0, white, none, true},
      {"past the top left", {-7, -5}, 1, 0, white, none, true},
      {"past the bottom right", {float(w) - 25, float(h) - 18}, 1, 0, white, none, true},
      {"tinted", {9, 20}, 1, 0, tint, none, true},
      {"half transparent", {30, 3}, 1, 0, faded, none, true},
      {"tinted and faded", {15, 15}, 1, 0, both, none, true},
      {"clipped", {10, 12}, 1, 0, white, SDL_Rect{20, 18, 30, 25}, true},
      {"scaled", {5, 5}, 1.5f, 0, white, none, false},
      {"turned", {5, 5}, 1, 30, white, none, true, false},
      {"turned, scaled and tinted", {8, 4}, 1.3f, -75, both, none, true, false},
      {"turned and clipped", {5, 5}, 1, 30, white, SDL_Rect{20, 18, 30, 25}, true, false},
  };
  SDL_Renderer* r = g.renderer();
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto draw = [&] {
      SDL_RenderSetViewport(r, nullptr);
      SDL_RenderSetClipRect(r, nullptr);
      drawTexture(r, back, {0, 0}, {float(w), float(h)}, 0, {0, 1}, Color{});
      if (c.clip) SDL_RenderSetClipRect(r, &*c.clip);
      drawTexture(r, sprite, c.at, {40 * c.scale, 40 * c.scale}, c.degrees, {0, 1}, c.tint);
      // Something SDL draws in between, then another composited copy over it: the order holds.
      drawTexture(r, sprite, {20, 30}, {44, 44}, 0, {0, 1}, Color{});
      drawTexture(r, sprite, {24, 34}, {40, 40}, 0, {0, 1}, Color{});
      return g.readView();
    };
    const std::uint64_t before = g.software()->copies();
    SurfacePtr ours = draw();
    EXPECT_EQ(g.software()->copies() - before, c.composited ? 3u : 2u);
    SDL_Surface* target = g.software()->surface();
    g.software()->setSurface(nullptr);  // everything through SDL
    SurfacePtr sdl = draw();
    g.software()->setSurface(target);
    ASSERT_TRUE(ours && sdl);
    int differ = 0, far = 0;
    std::string first;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        const std::uint32_t a = rowOf(ours.get(), y)[x], b = rowOf(sdl.get(), y)[x];
        if (a == b) continue;
        if (differ++ == 0) first = std::to_string(x) + "," + std::to_string(y);
        int most = 0;
        for (int shift = 0; shift < 24; shift += 8)
          most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        far += most > kNear;
      }
    }
    if (c.exact) {
      EXPECT_EQ(differ, 0) << "first at " << first;
    } else {
      // Only the sampling differs: a wrong angle, centre or size moves whole edges.
      EXPECT_LT(far, w * h / 100) << differ << " differ, first at " << first;
    }
  }
}

TEST(Compositor, OffscreenCopiesMatchSdlPixelForPixel) {
  testing::HeadlessScreen screen(96, 80);
  expectSameAsSdl(screen.render->graphics());
}

TEST(Compositor, WindowSurfaceCopiesMatchSdlPixelForPixel) {
  Engine engine{Engine::Options{}};
  WindowOptions options;
  options.fitDesktop = false;
  options.vsync = false;
  options.width = 96;
  options.height = 160;
  RenderSystem* render = installWindow(engine, options);
  ASSERT_NE(render, nullptr);
  if (render->graphics().software() == nullptr) GTEST_SKIP() << "the window has an accelerated renderer";
  expectSameAsSdl(render->graphics());
}

// One scene on two screens: the compositor's (which keeps a frame's repeated start) and plain
// SDL's. Whatever changes between frames, both show the same pixels.
struct TwinScenes {
  struct Side {
    testing::HeadlessScreen screen{96, 80};
    std::vector<SpriteRenderer*> sprites;
  };
  Side ours, sdl;
  TwinScenes() {
    sdl.screen.render->graphics().software()->setSurface(nullptr);
    const auto bg = noiseBackground(96, 80);
    const auto disc = testSprite();
    for (Side* side : {&ours, &sdl}) {
      Scene& scene = side->screen.scene();
      Camera& camera = scene.createObject("Main Camera").addBehaviour<Camera>();
      camera.transform().setPosition({0, 0, -10});
      camera.setOrthographicSize(40);  // a unit a pixel
      auto add = [&](const std::shared_ptr<Picture>& picture, Vec2 at, int order) {
        GameObject& o = scene.createObject("sprite");
        o.transform().setPosition({at.x, at.y, 0});
        auto& r = o.addBehaviour<SpriteRenderer>(Sprite(picture));
        r.setSortingOrder(order);
        side->sprites.push_back(&r);
      };
      add(bg, {0, 0}, 0);
      add(disc, {-20, 5}, 1);
      add(disc, {10, -8}, 2);
      add(disc, {25, 12}, 3);
      add(disc, {0, 0}, 4);  // scaled below: SDL draws it
      add(disc, {-30, -20}, 5);
      side->sprites[4]->transform().setLocalScale({1.5f, 1.5f, 1});
    }
  }
  template <class Change>
  void both(Change change) {
    change(ours.sprites);
    change(sdl.sprites);
  }
  void expectSame(const char* step) {
    SCOPED_TRACE(step);
    ours.screen.render->drawFrame();
    sdl.screen.render->drawFrame();
    SurfacePtr a = ours.screen.render->graphics().readView(), b = sdl.screen.render->graphics().readView();
    ASSERT_TRUE(a && b);
    int differ = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) differ += rowOf(a.get(), y)[x] != rowOf(b.get(), y)[x];
    EXPECT_EQ(differ, 0);
  }
};

TEST(Compositor, RepeatedFrameStartIsKeptAndStaysExact) {
  TwinScenes twins;
  SoftwareTarget& target = *twins.ours.screen.render->graphics().software();
  twins.expectSame("first");
  twins.expectSame("repeated: kept");
  const std::uint64_t before = target.reused();
  twins.expectSame("put back");
  EXPECT_EQ(target.reused() - before, 4u) << "the background and the three discs under the scaled one";
  twins.both([](auto& s) { s[2]->transform().setPosition({12, -8, 0}); });
  twins.expectSame("a disc moved");
  twins.expectSame("moved, repeated");
  twins.expectSame("moved, put back");
  twins.both([](auto& s) { s[1]->setColor({1, 0.5f, 0.5f, 0.7f}); });
  twins.expectSame("a disc tinted");
  twins.both([](auto& s) { s[3]->gameObject().setActive(false); });
  twins.expectSame("the last disc of the start hidden");
  twins.both([](auto& s) { s[4]->transform().setLocalScale({1, 1, 1}); });
  twins.expectSame("nothing scaled: the whole world repeats");
  twins.expectSame("kept again");
  const std::uint64_t later = target.reused();
  twins.expectSame("put back again");
  EXPECT_EQ(target.reused() - later, 5u);
}

}  // namespace
}  // namespace engine
