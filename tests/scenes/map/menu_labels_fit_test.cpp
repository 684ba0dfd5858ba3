#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/render/font.h"
#include "engine/render/render_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "scenes/register_scenes.h"

namespace scenes {
namespace {

void walk(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
  visit(root);
  for (engine::Transform* child : root.transform().children()) walk(child->gameObject(), visit);
}

std::string path(engine::GameObject& o) {
  std::string p = o.name();
  for (engine::Transform* t = o.transform().parent(); t != nullptr; t = t->parent())
    p = t->gameObject().name() + "/" + p;
  return p;
}

// The title's and the map's words stay inside their boxes, hidden panels included: every label
// with a fixed rectangle fits it at its font size with its outline, unless it shrinks to fit.
TEST(MenuLabels, EveryLabelFitsItsBox) {
  engine::Fonts fonts;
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
    int checked = 0;
    walk(*root, [&](engine::GameObject& o) {
      const auto* label = o.getBehaviour<engine::Label>();
      const auto* rect = o.getBehaviour<engine::RectTransform>();
      if (label == nullptr || rect == nullptr || label->text.empty() || label->shrinkToFit ||
          rect->anchorMin != rect->anchorMax)
        return;
      TTF_Font* font = fonts.at(static_cast<int>(label->fontSize));
      ASSERT_NE(font, nullptr);
      int w = 0, h = 0;
      ASSERT_EQ(TTF_SizeUTF8(font, label->text.c_str(), &w, &h), 0);
      const float width = static_cast<float>(w) + 2 * label->outline * label->fontSize;
      EXPECT_LE(width, rect->sizeDelta.x) << path(o) << " \"" << label->text << "\"";
      ++checked;
    });
    EXPECT_GT(checked, 5);
  }
}

}  // namespace
}  // namespace scenes
