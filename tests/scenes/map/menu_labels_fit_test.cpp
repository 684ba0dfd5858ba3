/*
 * Loads the title and the map scene, each in its own headless engine, runs one frame and hands the
 * scene's root canvas to the shared label check.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/render_system.h"
#include "scenes/register_scenes.h"
#include "tests/support/labels_fit.h"

namespace scenes {
namespace {

// The title's and the map's words stay inside their boxes, hidden panels included.
TEST(MenuLabels, EveryLabelFitsItsBox) {
  for (const auto& [scene, canvas] : {std::pair{"MainStartScene", "CanvasTitle"}, {"MainMenuScene", "CanvasMenu"}}) {
    SCOPED_TRACE(scene);
    engine::Engine engine(engine::Engine::Options{});
    engine::WindowOptions options;
    options.headless = true;
    engine::installWindow(engine, options);
    registerScenes(engine);
    engine.scenes().loadScene(scene);
    engine.frame(1.0f / 60);
    engine::GameObject* root = engine.scenes().active().find(canvas);
    ASSERT_NE(root, nullptr);
    // The returned count has to exceed 5, so a canvas on which hardly any labels are found cannot
    // pass merely because nothing failed.
    EXPECT_GT(testsupport::expectLabelsFit(*root), 5);
  }
}

}  // namespace
}  // namespace scenes
