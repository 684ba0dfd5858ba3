#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fill_geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

float area(const std::vector<Vec2>& poly) {
  float twice = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

struct FillCase {
  FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  float area;
};

// The sweep follows the angle, so the share of the square equals the amount at every eighth.
TEST(Fill, ShowsTheFilledShareOfTheImage) {
  const FillCase cases[] = {
      {FillMethod::Horizontal, 0, 0.3f, true, 0.3f},     {FillMethod::Horizontal, 1, 0.3f, true, 0.3f},
      {FillMethod::Vertical, 0, 0.5f, true, 0.5f},       {FillMethod::Radial360, 0, 0.25f, true, 0.25f},
      {FillMethod::Radial360, 2, 0.125f, false, 0.125f}, {FillMethod::Radial360, 3, 0.625f, true, 0.625f},
      {FillMethod::Radial360, 1, 0.875f, false, 0.875f}, {FillMethod::Radial360, 0, 1.0f, true, 1.0f},
      {FillMethod::Radial360, 0, 2.0f, true, 1.0f},      {FillMethod::Horizontal, 0, 0.0f, true, 0.0f},
      {FillMethod::Radial360, 0, -1.0f, true, 0.0f},
  };
  for (const FillCase& c : cases) {
    const auto poly = fillPolygon(c.method, c.origin, c.amount, c.clockwise);
    EXPECT_NEAR(area(poly), c.area, 1e-4f) << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    for (Vec2 p : poly) {
      EXPECT_GE(p.x, -1e-5f);
      EXPECT_LE(p.x, 1 + 1e-5f);
    }
  }
  // A quarter clockwise from the bottom is the bottom-left quarter: it sweeps towards the left.
  const auto quarter = fillPolygon(FillMethod::Radial360, 0, 0.25f, true);
  for (Vec2 p : quarter) {
    EXPECT_LE(p.x, 0.5f + 1e-5f);
    EXPECT_LE(p.y, 0.5f + 1e-5f);
  }
  // Between the eighths the sweep's edge points at the angle: a third of a turn from the top,
  // anticlockwise, is 210 degrees.
  const auto third = fillPolygon(FillMethod::Radial360, 2, 1.0f / 3, false);
  const Vec2 edge = third.back() - Vec2{0.5f, 0.5f};
  EXPECT_NEAR(std::atan2(edge.y, edge.x) * 180 / 3.14159265f, -150, 0.01f);
  // From the right the horizontal fill covers the right part.
  EXPECT_NEAR(fillPolygon(FillMethod::Horizontal, 1, 0.3f, true)[0].x, 0.7f, 1e-6f);
}

Uint32 argbAt(SDL_Surface* s, int x, int y) {
  return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] & 0xFFFFFF;
}

TEST(Fill, CanvasDrawsFilledImagesAndLabelsOverTheWorld) {
  testing::HeadlessScreen screen(200, 200);
  Camera& camera = screen.scene().createObject("Main Camera").addBehaviour<Camera>();
  camera.setBackgroundColor({0, 0, 0, 1});
  GameObject& canvas = screen.scene().createObject("Canvas");
  canvas.addBehaviour<Canvas>().referenceResolution = {200, 200};
  GameObject& bar = screen.scene().createObject("bar", &canvas.transform());
  auto& rt = bar.addBehaviour<RectTransform>();
  rt.sizeDelta = {100, 40};
  rt.setAnchoredPosition({0, 50});  // (50..150, 130..170) on screen, y up
  auto& img = bar.addBehaviour<Image>();
  img.color = {1, 0, 0, 1};
  img.type = Image::Type::Filled;
  img.fillAmount = 0.5f;
  GameObject& ring = screen.scene().createObject("ring", &canvas.transform());
  auto& rr = ring.addBehaviour<RectTransform>();
  rr.sizeDelta = {80, 80};
  rr.setAnchoredPosition({0, -40});  // (60..140, 20..100)
  auto& clock = ring.addBehaviour<Image>();
  clock.color = {0, 1, 0, 1};
  clock.type = Image::Type::Filled;
  clock.fillMethod = FillMethod::Radial360;
  clock.fillAmount = 0.25f;
  GameObject& text = screen.scene().createObject("label", &canvas.transform());
  text.addBehaviour<RectTransform>().sizeDelta = {200, 40};
  text.addBehaviour<Label>("88").fontSize = 30;

  // A picture made at run time (a downloaded photo) in a raw image, bottom-left corner.
  SurfacePtr photo(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(photo.get(), nullptr, 0xFF0000FFu);
  GameObject& avatar = screen.scene().createObject("avatar", &canvas.transform());
  auto& ar = avatar.addBehaviour<RectTransform>();
  ar.setAnchors({0, 0}, {0, 0});
  ar.pivot = {0, 0};
  ar.sizeDelta = {30, 30};
  avatar.addBehaviour<RawImage>().texture = Picture::fromSurface("photo", std::move(photo));

  screen.render->drawFrame();
  SurfacePtr shot = screen.render->graphics().readView();
  ASSERT_TRUE(shot);
  // Rows from the top: y up 150 is row 50.
  EXPECT_EQ(argbAt(shot.get(), 70, 50), 0xFF0000u) << "left half of the bar is filled";
  EXPECT_EQ(argbAt(shot.get(), 130, 50), 0x000000u) << "right half is not";
  // The clock quarter: bottom-left of the ring (rows 140..180 from the top, columns 60..100).
  EXPECT_EQ(argbAt(shot.get(), 75, 165), 0x00FF00u);
  EXPECT_EQ(argbAt(shot.get(), 125, 165), 0x000000u);
  EXPECT_EQ(argbAt(shot.get(), 75, 125), 0x000000u);
  int lit = 0;
  for (int y = 85; y < 115; ++y)
    for (int x = 80; x < 120; ++x)
      if ((argbAt(shot.get(), x, y) & 0xFF) > 200) ++lit;
  EXPECT_GT(lit, 80) << "the label's white digits";
  EXPECT_EQ(argbAt(shot.get(), 15, 185), 0x0000FFu) << "the raw image";
  EXPECT_EQ(argbAt(shot.get(), 45, 185), 0x000000u);
}

}  // namespace
}  // namespace engine
