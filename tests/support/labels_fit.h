#pragma once

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/font.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace testsupport {

// Every object under `root`, hidden ones too.
inline void walkObjects(engine::GameObject& root, const std::function<void(engine::GameObject&)>& visit) {
  visit(root);
  for (engine::Transform* child : root.transform().children()) walkObjects(child->gameObject(), visit);
}

inline std::string objectPath(engine::GameObject& o) {
  std::string p = o.name();
  for (engine::Transform* t = o.transform().parent(); t != nullptr; t = t->parent())
    p = t->gameObject().name() + "/" + p;
  return p;
}

// Expects every label under `root` with a fixed rectangle, shown or hidden, to fit it at its font
// size with its outline (labels that shrink to fit need not); returns how many it measured.
inline int expectLabelsFit(engine::GameObject& root) {
  engine::Fonts fonts;
  int checked = 0;
  walkObjects(root, [&](engine::GameObject& o) {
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
    EXPECT_LE(width, rect->sizeDelta.x) << objectPath(o) << " \"" << label->text << "\"";
    ++checked;
  });
  return checked;
}

}  // namespace testsupport
