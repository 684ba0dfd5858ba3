/*
 * Builds menu pieces by stacking small helpers on the UI kit. uiAt() places an element by a
 * rectangle within its parent's size, and the functions here add a picture, label or click to it.
 * wordButtonAt() extends buttonAt(), which relies on bindClick(), and dimmedPanel() wraps
 * panelBox(). Panels come back hidden, to be shown by activating the returned object.
 */
#include "scenes/common/menu_kit.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/focus_scope.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace scenes::menu {

engine::Label& labelAt(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 parentSize,
                       Place place, std::string text, float fontSize) {
  return addLabel(uiAt(scene, std::move(name), parent, parentSize, place), std::move(text), fontSize);
}

engine::GameObject& pictureAt(engine::Scene& scene, std::string name, engine::Transform* parent,
                              engine::Vec2 parentSize, Place place, std::string_view picture) {
  engine::GameObject& element = uiAt(scene, std::move(name), parent, parentSize, place);
  addPicture(element, picture);
  return element;
}

// An object without a Button is passed over silently, so the button has to be added before this is
// called.
void bindClick(engine::GameObject& button, engine::Ref<engine::Behaviour> owner, std::function<void()> action) {
  if (auto* b = button.getBehaviour<engine::Button>())
    b->addOnClick([owner, action = std::move(action)] {
      // Tested at the click, not at binding, so a button that outlives its owner does nothing
      // instead of calling into a destroyed behaviour.
      if (owner) action();
    });
}

engine::GameObject& buttonAt(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 parentSize,
                             Place place, std::string_view picture, engine::Ref<engine::Behaviour> owner,
                             std::function<void()> action) {
  engine::GameObject& element = uiAt(scene, std::move(name), parent, parentSize, place);
  addButton(element, picture);
  bindClick(element, std::move(owner), std::move(action));
  return element;
}

engine::GameObject& wordButtonAt(engine::Scene& scene, std::string name, engine::Transform* parent,
                                 engine::Vec2 parentSize, Place place, std::string_view picture, std::string word,
                                 engine::Ref<engine::Behaviour> owner, std::function<void()> action) {
  // The label becomes a child of this button, so the button is built first. For a place 138 wide
  // and 100 high the scale is 0.5: the word starts at x 26, is 86 wide and 52 high, and has font
  // size 40.
  engine::GameObject& button =
      buttonAt(scene, std::move(name), parent, parentSize, place, picture, std::move(owner), std::move(action));
  // The long buttons keep their word between x 52 and 224 of 276.
  const float scale = place.w / 276;
  // A word too long for a small button (or a changing one, as a palette's name) comes out smaller.
  labelAt(scene, "Label", &button.transform(), {place.w, place.h},
          {52 * scale, 0.2f * place.h, 172 * scale, 0.52f * place.h}, std::move(word), 0.4f * place.h)
      .shrinkToFit = true;
  return button;
}

engine::GameObject& panelBox(engine::Scene& scene, std::string name, engine::Transform* parent,
                             std::string_view picture, engine::Vec2 size, std::string title) {
  engine::GameObject& box = uiObject(scene, std::move(name), parent, {0.5f, 0.5f}, {0, 0}, size);
  addPicture(box, picture);
  // Half of the title's 400 width is taken off the middle, so a panel 800 wide has it from x 200
  // to 600.
  labelAt(scene, "Title", &box.transform(), size, {size.x / 2 - 200, 22.08f, 400, 58.8f}, std::move(title), 40);
  box.setActive(false);
  return box;
}

engine::GameObject& dimmedPanel(engine::Scene& scene, std::string name, engine::Transform* canvas,
                                std::string_view picture, engine::Vec2 size, std::string title) {
  engine::GameObject& dim = uiStretched(scene, std::move(name), canvas);
  addPicture(dim, "planbg");
  engine::GameObject& box = panelBox(scene, "Box", &dim.transform(), picture, size, std::move(title));
  // Undoes the hiding done by panelBox(). Only the dim is switched from then on, and the box shows
  // or hides with it.
  box.setActive(true);
  dim.setActive(false);
  return dim;
}

void focusPanel(engine::GameObject& panel, engine::GameObject* cancel, engine::GameObject* first) {
  auto* scope = panel.getBehaviour<engine::FocusScope>();
  // An existing scope is reused, so calling this again only changes its cancel and first entries.
  if (scope == nullptr) scope = &panel.addBehaviour<engine::FocusScope>();
  // Null is allowed, and leaves the scope with no cancel button.
  scope->cancel = cancel != nullptr ? cancel->getBehaviour<engine::Button>() : nullptr;
  scope->first = first;
}

void focusScreen(engine::GameObject& root, engine::GameObject* first) {
  // Adds a scope on each call, unlike focusPanel(), so call it once per root.
  auto& scope = root.addBehaviour<engine::FocusScope>();
  scope.layer = engine::FocusScope::Layer::screen;
  scope.first = first;
}

// Hands the same label back, so it can wrap a labelAt() call.
engine::Label& bodyText(engine::Label& label) {
  label.color = {0.36f, 0.24f, 0.14f, 1};
  label.outline = 0;
  return label;
}

}  // namespace scenes::menu
