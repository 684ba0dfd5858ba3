/*
 * Checks the conversion between world and screen, the choice of the main camera, the fitting of
 * the view to a screen's shape, and picking by ray. The fit multiplies a starting value by the
 * screen's height over width and divides by the design's 800 / 480; for an orthographic camera the
 * result is held between 660 and 870. Most fits are run by calling adjust with a made-up screen
 * size, while one test leaves it to the first frame.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/camera.h"
#include "engine/render/camera_adjust.h"
#include "tests/engine/render/render_fixture.h"

namespace engine {
namespace {

struct Screen {
  float w, h;
};

TEST(Camera, WorldToScreenAndBackRoundTrip) {
  testing::HeadlessScreen screen;
  GameObject& eye = screen.scene().createObject("Main Camera");
  eye.transform().setPosition({12, -340, -10});
  Camera& camera = eye.addBehaviour<Camera>();
  const Screen sizes[] = {{480, 800}, {1080, 1920}, {768, 1024}, {1920, 1080}, {792, 1320}, {333, 999}};
  const Vec3 points[] = {{0, 0, 0}, {-396, 570.8f, 0}, {396, -1200, 5}, {17.5f, 3.25f, -2}};
  for (const Screen& s : sizes) {
    camera.setScreenSize(Vec2{s.w, s.h});
    for (float size : {660.0f, 704.0f, 870.0f}) {
      camera.setOrthographicSize(size);
      for (const Vec3& p : points) {
        // The screen point keeps the distance from the camera in z. The way back needs it, or the
        // world z could not be restored.
        const Vec3 back = camera.screenToWorldPoint(camera.worldToScreenPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-2f) << s.w << "x" << s.h;
        EXPECT_NEAR(back.y, p.y, 1e-2f) << s.w << "x" << s.h;
        EXPECT_NEAR(back.z, p.z, 1e-4f);
      }
      // The camera's position is the middle of the screen; the view is 2 x size tall.
      const Vec3 mid = camera.worldToScreenPoint({12, -340, 0});
      EXPECT_NEAR(mid.x, s.w / 2, 1e-3f);
      EXPECT_NEAR(mid.y, s.h / 2, 1e-3f);
      // Screen y counts upwards: a point one orthographic size above the camera lands on the top
      // edge.
      EXPECT_NEAR(camera.worldToScreenPoint({12, -340 + size, 0}).y, s.h, 1e-2f);
      // Depth is measured along z only, 0 - (-10) = 10, however far the point is from the middle.
      EXPECT_NEAR(camera.worldToScreenPoint({12, 0, 0}).z, 10, 1e-4f);
    }
  }
}

TEST(Camera, FollowsTheScreenItDrawsOn) {
  testing::HeadlessScreen screen(792, 1320);
  Camera& camera = screen.scene().createObject("Main Camera").addBehaviour<Camera>();
  EXPECT_EQ(camera.screenSize(), (Vec2{792, 1320}));
  // At 660 the 792-unit field exactly fills a 792 x 1320 screen: one pixel per unit.
  const Bounds view = camera.viewBounds();
  // Half the view's width is 660 x 792 / 1320 = 396.
  EXPECT_FLOAT_EQ(view.min.x, -396);
  EXPECT_FLOAT_EQ(view.max.x, 396);
  EXPECT_FLOAT_EQ(view.max.y, 660);
  EXPECT_EQ(Camera::main(), &camera);
}

TEST(Camera, MainPrefersTheTaggedCamera) {
  testing::HeadlessScreen screen;
  // Created before the tagged one, so creation order alone would pick this camera.
  screen.scene().createObject("first").addBehaviour<Camera>();
  GameObject& tagged = screen.scene().createObject("second");
  tagged.setTag("MainCamera");
  Camera& main = tagged.addBehaviour<Camera>();
  EXPECT_EQ(Camera::main(), &main);

  // Switched off or on its way out, it no longer counts; the untagged one stands in.
  tagged.setActive(false);
  EXPECT_EQ(Camera::main()->gameObject().name(), "first");
  tagged.setActive(true);
  Destroy(tagged);
  // Checked before and after the frame: a camera marked for destruction must be passed over at
  // once, not only when the frame has removed it.
  EXPECT_EQ(Camera::main()->gameObject().name(), "first");
  screen.frame(0);
  EXPECT_EQ(Camera::main()->gameObject().name(), "first");
}

struct FitCase {
  float screenW, screenH, startFOV;
  // The orthographic size expected after the fit.
  float size;
};

TEST(CameraAdjust, FitsTheOrthographicSizeToTheScreen) {
  const FitCase cases[] = {
      {1080, 1920, 60, 660},   // 60 x 1.7778 / 1.6667 = 64, raised to the lower bound
      {1080, 1920, 660, 704},  // the scene value: taller screens see more
      {480, 800, 660, 660},    // the design aspect
      {768, 1024, 660, 660},   // wider than the design: not below 660
      {1080, 2400, 660, 870},  // 880, lowered to the upper bound
  };
  for (const FitCase& c : cases) {
    // A fresh screen for each case, so no case starts from the size or rates that an earlier fit
    // left behind.
    testing::HeadlessScreen screen;
    GameObject& eye = screen.scene().createObject("Main Camera");
    Camera& camera = eye.addBehaviour<Camera>();
    CameraAdjust& adjust = eye.addBehaviour<CameraAdjust>();
    adjust.startFOV = c.startFOV;
    adjust.adjust(c.screenW, c.screenH);
    EXPECT_NEAR(camera.orthographicSize(), c.size, 0.01f) << c.screenW << "x" << c.screenH << " at " << c.startFOV;
    // Both rates are height over width, the design's first and then the screen's; the fit scales
    // by rate2 / rate1.
    EXPECT_FLOAT_EQ(adjust.rate1, 800.0f / 480.0f);
    EXPECT_FLOAT_EQ(adjust.rate2, c.screenH / c.screenW);
    EXPECT_EQ(adjust.CurrentCamera, &camera);
  }
}

TEST(CameraAdjust, PerspectiveCameraGetsTheFieldOfViewUnclamped) {
  testing::HeadlessScreen screen;
  GameObject& eye = screen.scene().createObject("Main Camera");
  Camera& camera = eye.addBehaviour<Camera>();
  camera.setOrthographic(false);
  CameraAdjust& adjust = eye.addBehaviour<CameraAdjust>();
  adjust.adjust(1080, 1920);
  // The starting value is left at its default of 60, and 60 x 1.7778 / 1.6667 = 64. The
  // orthographic limits would have raised that to 660, so 64 shows they are not applied here.
  EXPECT_NEAR(camera.fieldOfView(), 64, 1e-3f);
  EXPECT_FLOAT_EQ(camera.orthographicSize(), 660);
}

TEST(CameraAdjust, GrowsTheBackgroundByTheAspectRatio) {
  testing::HeadlessScreen screen;
  GameObject& eye = screen.scene().createObject("Main Camera");
  eye.addBehaviour<Camera>();
  GameObject& bg = screen.scene().createObject("BG");
  bg.transform().setLocalScale({2, 2, 1});
  CameraAdjust& adjust = eye.addBehaviour<CameraAdjust>();
  adjust.IsSetBg = true;
  adjust.BgTrans = bg.ref();
  adjust.adjust(768, 1024);  // aspects 1.6667 and 1.3333
  EXPECT_EQ(adjust.BgScale, (Vec3{2, 2, 1}));
  // The background grows by the design's aspect over the screen's, 1.6667 / 1.3333 = 1.25, so 2
  // becomes 2.5.
  EXPECT_NEAR(bg.transform().localScale().x, 2.5f, 1e-4f);
  EXPECT_NEAR(bg.transform().localScale().y, 2.5f, 1e-4f);
  // A later fit (the window changed shape) starts again from the remembered scale.
  adjust.adjust(480, 800);
  // At the design's aspect the factor is 1. Scaling the current 2.5 instead of the remembered 2
  // would leave it at 2.5.
  EXPECT_NEAR(bg.transform().localScale().x, 2.0f, 1e-4f);
}

TEST(CameraAdjust, RunsAtStartWithTheRealScreen) {
  testing::HeadlessScreen screen(1080, 1920);
  GameObject& eye = screen.scene().createObject("Main Camera");
  Camera& camera = eye.addBehaviour<Camera>();
  // Set before the first frame, because that is when the fit runs and reads it.
  eye.addBehaviour<CameraAdjust>().startFOV = 660;
  screen.frame();
  EXPECT_NEAR(camera.orthographicSize(), 704, 0.01f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Camera, RayReportsTheFirstColliderAndItsTag) {
  testing::HeadlessScreen screen(480, 800);
  GameObject& eye = screen.scene().createObject("Main Camera");
  eye.transform().setPosition({0, 0, -10});
  Camera& camera = eye.addBehaviour<Camera>();
  GameObject& zone = screen.scene().createObject("touchzone");
  zone.setTag("touchzone");
  zone.transform().setPosition({100, -400, 0});
  zone.addBehaviour<CircleCollider>(80.0f);
  GameObject& front = screen.scene().createObject("front");
  front.setTag("ball");
  // The circles overlap: this centre is 60 from the zone's, inside its radius of 80. Its z of -1
  // puts it nearer the camera at -10.
  front.transform().setPosition({160, -400, -1});
  front.addBehaviour<CircleCollider>(30.0f);

  // This point is inside the zone but 70 from the front circle's centre, beyond its radius of 30,
  // so only the zone can answer.
  const Vec3 onZone = camera.worldToScreenPoint({90, -410, 0});
  auto hit = camera.raycast({onZone.x, onZone.y});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject, &zone);
  EXPECT_EQ(hit->tag, "touchzone");
  EXPECT_NEAR(hit->point.x, 90, 0.01f);
  // Where both overlap, the one nearer the camera.
  const Vec3 both = camera.worldToScreenPoint({160, -400, 0});
  EXPECT_EQ(camera.raycast({both.x, both.y})->tag, "ball");
  // Still on the screen, since half the view is 660 x 480 / 800 = 396 wide; the ray misses because
  // no collider is there.
  const Vec3 empty = camera.worldToScreenPoint({-300, 300, 0});
  EXPECT_FALSE(camera.raycast({empty.x, empty.y}).has_value());
}

}  // namespace
}  // namespace engine
