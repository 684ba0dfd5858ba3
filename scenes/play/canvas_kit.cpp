/*
 * Small builders for canvas elements, each making one object and dressing it as a picture, label
 * or button. picture places by anchor and offset, while the At functions take a Place within a
 * parent whose size the caller passes, so that size must be the one the Place was measured
 * against. panel combines both kinds.
 */
#include "scenes/play/canvas_kit.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/label.h"
#include "scenes/common/menu_kit.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

GameObject& picture(Scene& scene, std::string name, engine::Transform* parent, Vec2 anchor, Vec2 offset, Vec2 size,
                    std::string_view pictureName, float scale) {
  GameObject& element = uiObject(scene, std::move(name), parent, anchor, offset, size);
  // The size stays unscaled and children shrink too: 100 wide at scale 0.5 shows as 50.
  element.transform().setLocalScale({scale, scale, 1});
  addPicture(element, pictureName);
  return element;
}

GameObject& pictureAt(Scene& scene, std::string name, engine::Transform* parent, Vec2 parentSize, Place place,
                      std::string_view pictureName) {
  GameObject& element = uiAt(scene, std::move(name), parent, parentSize, place);
  addPicture(element, pictureName);
  return element;
}

engine::Label& labelAt(Scene& scene, std::string name, engine::Transform* parent, Vec2 parentSize, Place place,
                       std::string text, float fontSize) {
  return addLabel(uiAt(scene, std::move(name), parent, parentSize, place), std::move(text), fontSize);
}

GameObject& buttonAt(Scene& scene, std::string name, engine::Transform* parent, Vec2 parentSize, Place place,
                     std::string_view pictureName) {
  GameObject& element = uiAt(scene, std::move(name), parent, parentSize, place);
  addButton(element, pictureName);
  return element;
}

GameObject& panel(Scene& scene, std::string name, engine::Transform* canvas, std::string_view pictureName, Vec2 size,
                  std::string title) {
  GameObject& p = picture(scene, std::move(name), canvas, kCentre, {0, 0}, size, pictureName);
  // Starting 200 left of the middle centres the 400 wide heading: on a 600 wide panel it spans 100
  // to 500.
  labelAt(scene, "Title", &p.transform(), size, {size.x / 2 - 200, 22.08f, 400, 58.8f}, std::move(title), 40);
  menu::focusPanel(p, nullptr);
  p.setActive(false);
  return p;
}

// Returns the label it was given, so a call can be wrapped around labelAt.
engine::Label& panelText(engine::Label& label) {
  label.color = {0.3f, 0.2f, 0.12f, 1};
  label.outline = 0;
  return label;
}

}  // namespace scenes
