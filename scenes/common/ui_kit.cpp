/*
 * Creates UI elements with a RectTransform and puts pictures, labels and buttons on them. uiObject
 * does the placing from an anchor, an offset and a size; uiAt converts a spot in picture pixels
 * and passes it to uiObject. The add functions each extend an existing element and return the new
 * behaviour for further setup.
 */
#include "scenes/common/ui_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

engine::GameObject& uiObject(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 anchor,
                             engine::Vec2 offset, engine::Vec2 size) {
  engine::GameObject& element = scene.createObject(std::move(name), parent);
  auto& rect = element.addBehaviour<engine::RectTransform>();
  rect.setAnchors(anchor, anchor);
  // With the pivot equal to the anchor, the offset runs between matching points, such as top right
  // corner to top right corner.
  rect.pivot = anchor;
  rect.sizeDelta = size;
  rect.setAnchoredPosition(offset);
  return element;
}

engine::GameObject& uiAt(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 parentSize,
                         Place p) {
  // Moves the origin from top left to the centre and flips y. On a 400 x 200 parent, the place
  // {20, 10, 100, 40} gets x = 20 + 50 - 200 = -130 and y = 100 - (10 + 20) = 70.
  engine::GameObject& element =
      uiObject(scene, std::move(name), parent, {0.5f, 0.5f},
               {p.x + p.w / 2 - parentSize.x / 2, parentSize.y / 2 - (p.y + p.h / 2)}, {p.w, p.h});
  return element;
}

engine::GameObject& uiStretched(engine::Scene& scene, std::string name, engine::Transform* parent) {
  engine::GameObject& element = scene.createObject(std::move(name), parent);
  element.addBehaviour<engine::RectTransform>().stretch();
  return element;
}

engine::Image& addPicture(engine::GameObject& element, std::string_view picture) {
  return element.addBehaviour<engine::Image>(engine::Sprite::load(picture));
}

engine::Label& addLabel(engine::GameObject& element, std::string text, float fontSize) {
  auto& label = element.addBehaviour<engine::Label>(std::move(text));
  label.fontSize = fontSize;
  return label;
}

engine::Button& addButton(engine::GameObject& element, std::string_view picture) {
  addPicture(element, picture);
  return element.addBehaviour<engine::Button>();
}

}  // namespace scenes
