/*
 * Renders scenes offscreen and checks what ends up in the picture. The main test writes a
 * screenshot to a PNG, loads it back with SDL_image and compares pixels at places worked out from
 * world positions, so camera, drawing and file writing are covered together. The others cover a
 * path that cannot be written and transforms with no usable size or place.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

// Plain ints, so that differences between channels can go negative.
struct Rgb {
  int r, g, b;
};

Rgb pixelAt(SDL_Surface* s, int x, int y) {
  Uint32 px = 0;
  SDL_LockSurface(s);
  const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
  // The loaded PNG may have three or four bytes a pixel, so only that many are copied into the
  // zeroed value.
  std::memcpy(&px, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
  SDL_UnlockSurface(s);
  Uint8 r, g, b;
  SDL_GetRGB(px, s->format, &r, &g, &b);
  return {r, g, b};
}

bool near(Rgb a, Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Pixels in the box that differ from the background.
int changedIn(SDL_Surface* s, Rgb bg, int x0, int y0, int x1, int y1) {
  // The right and bottom edges are left out, and a difference of up to 6 a channel still counts as
  // background.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (!near(pixelAt(s, x, y), bg, 6)) ++n;
  return n;
}

TEST(Screenshot, HeadlessFrameShowsSpriteLabelAndParticles) {
  testing::HeadlessScreen screen(480, 800);
  Scene& scene = screen.scene();
  Camera& camera = scene.createObject("Main Camera").addBehaviour<Camera>();
  camera.transform().setPosition({0, 0, -10});
  camera.setBackgroundColor({0, 0, 0.2f, 1});  // (0, 0, 51)

  GameObject& square = scene.createObject("square");
  square.transform().setPosition({231, 330, 0});  // screen (380, 200) from the top left
  square.transform().setLocalScale({2, 2, 1});    // 80 x 80 units: 48 pixels
  square.addBehaviour<SpriteRenderer>(Sprite::load("square"));

  GameObject& label = scene.createObject("score");
  label.transform().setPosition({-200, -330, 0});  // screen (119, 600)
  auto& text = label.addBehaviour<TextMesh>("1000");
  text.setFontSize(60);

  GameObject& burst = scene.createObject("burst");
  ParticleSettings fx;
  fx.burstCount = 60;
  fx.speedMin = fx.speedMax = 0;  // stays where it starts for a clear picture
  fx.gravity = {};
  fx.lifetimeMin = fx.lifetimeMax = 5;
  fx.emitRadius = 40;
  fx.startColor = fx.endColor = {1, 1, 0.4f, 1};
  burst.addBehaviour<ParticleSystem>(fx);

  // The burst has to be emitted and drawn in this one frame.
  screen.frame();
  const auto file = std::filesystem::temp_directory_path() / "glimmerpop_render_screenshot.png";
  std::string error;
  ASSERT_TRUE(screen.render->screenshot(file, error)) << error;

  SDL_Surface* shot = IMG_Load(file.c_str());
  ASSERT_NE(shot, nullptr) << IMG_GetError();
  EXPECT_EQ(shot->w, 480);
  EXPECT_EQ(shot->h, 800);
  const Rgb bg{0, 0, 51};
  EXPECT_TRUE(near(pixelAt(shot, 5, 5), bg, 3));
  // The sprite's colour where it was drawn, and only there.
  EXPECT_TRUE(near(pixelAt(shot, 380, 200), Rgb{0xD5, 0x5E, 0x00}, 8));
  // At 0.6 pixels a unit the square is centred near (379, 202) and reaches 24 pixels each way,
  // about 355 to 403 across. So (360, 180) is just inside its top left corner, and x = 420 below
  // is clear of its right edge.
  EXPECT_TRUE(near(pixelAt(shot, 360, 180), Rgb{0xD5, 0x5E, 0x00}, 8));
  EXPECT_TRUE(near(pixelAt(shot, 420, 200), bg, 3));
  // The label and the burst left their marks.
  EXPECT_GT(changedIn(shot, bg, 60, 570, 180, 630), 300);
  // The burst sits at the world's origin, pixel (240, 400). Its radius of 40 units is 24 pixels,
  // so a box of 25 each way holds it.
  EXPECT_GT(changedIn(shot, bg, 215, 375, 265, 425), 300);
  SDL_FreeSurface(shot);
  // After a failed check the picture stays on disk to be looked at.
  if (!::testing::Test::HasFailure()) std::filesystem::remove(file);
}

TEST(Screenshot, ReportsAPathItCannotWrite) {
  testing::HeadlessScreen screen(64, 64);
  std::string error;
  // /proc is run by the kernel and takes no new folders, so the write fails whoever runs the test.
  EXPECT_FALSE(screen.render->screenshot("/proc/no/such/dir/shot.png", error));
  EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Screenshot, RunawayTransformsDrawNothingRatherThanFail) {
  testing::HeadlessScreen screen(64, 64);
  Scene& scene = screen.scene();
  scene.createObject("Main Camera").addBehaviour<Camera>();
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Not a number, infinite both ways, and zero: sizes that cannot be turned into a pixel count to
  // rasterise at.
  for (Vec3 scale : {Vec3{nan, 1, 1}, Vec3{inf, inf, 1}, Vec3{-inf, 1, 1}, Vec3{0, 0, 0}}) {
    GameObject& o = scene.createObject("odd");
    o.transform().setLocalScale(scale);
    o.addBehaviour<SpriteRenderer>(Sprite::load("square"));
    o.addBehaviour<TextMesh>("7");
  }
  GameObject& lost = scene.createObject("lost");
  lost.transform().setPosition({nan, nan, 0});
  lost.addBehaviour<SpriteRenderer>(Sprite::load("square"));
  screen.frame();
  screen.render->drawFrame();
  // Only getting through the frames with a readable picture counts here; its pixels are not
  // compared.
  EXPECT_TRUE(screen.render->graphics().readView());
}

}  // namespace
}  // namespace engine
