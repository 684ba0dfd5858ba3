#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/render_system.h"
#include "scenes/register_scenes.h"
#include "tests/support/labels_fit.h"

namespace scenes {
namespace {

struct PlayCanvasTest : ::testing::Test {
  PlayCanvasTest() : engine(engine::Engine::Options{}) {
    engine::WindowOptions options;
    options.headless = true;
    engine::installWindow(engine, options);
    registerScenes(engine);
    engine.scenes().loadScene("MainPlayScene");
    engine.frame(1.0f / 60);
  }
  engine::GameObject& canvas() { return *engine.scenes().active().find("Canvas"); }

  engine::Engine engine;
};

// No words run past their box: every label with a fixed rectangle, shown or hidden (captions,
// titles, button words, panel texts), fits it at its font size with its outline.
TEST_F(PlayCanvasTest, EveryLabelFitsItsBox) { EXPECT_GT(testsupport::expectLabelsFit(canvas()), 40); }

}  // namespace
}  // namespace scenes
