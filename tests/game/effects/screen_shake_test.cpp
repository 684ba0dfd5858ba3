#include "game/effects/screen_shake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/store/store_system.h"
#include "game/progress/motion_setting.h"

namespace effects {
namespace {

constexpr float kFrame = 1.0f / 60;

struct ShakeTest : ::testing::Test {
  ShakeTest() {
    camera.setTag("MainCamera");
    camera.addBehaviour<engine::Camera>();
    camera.transform().setPosition({5, -40, -10});
  }
  // The furthest the camera strays sideways from x = 5 over `seconds`; its height never moves.
  float widestSway(float seconds) {
    float widest = 0;
    for (float t = 0; t < seconds; t += kFrame) {
      engine.frame(kFrame);
      widest = std::max(widest, std::abs(camera.transform().position().x - 5));
      EXPECT_EQ(camera.transform().position().y, -40);
    }
    return widest;
  }
  engine::Engine engine{engine::Engine::Options{}};
  engine::GameObject& camera = engine.scenes().active().createObject("Main Camera");
};

// A jolt sways the view and puts it back exactly where it was.
TEST_F(ShakeTest, SwaysAndComesBackToRest) {
  ScreenShake::kick(engine, 12, 0.35f);
  const float sway = widestSway(0.5f);
  EXPECT_GT(sway, 4.0f);
  EXPECT_LE(sway, 12.0f);
  EXPECT_EQ(camera.transform().position().x, 5);

  // A second blast during the first: one sway, still back at rest.
  ScreenShake::kick(engine, 12, 0.35f);
  widestSway(0.1f);
  ScreenShake::kick(engine, 6, 0.2f);
  widestSway(0.5f);
  EXPECT_EQ(camera.transform().position().x, 5);
}

TEST_F(ShakeTest, NothingMovesWithMotionReduced) {
  progress::saveReduceMotion(engine::StoreSystem::of(engine).settings(), true);
  ScreenShake::kick(engine, 12, 0.35f);
  EXPECT_EQ(widestSway(0.5f), 0.0f);
}

}  // namespace
}  // namespace effects
