#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "scenes/common/ui_kit.h"

namespace engine {
class Behaviour;
class Button;
class GameObject;
class Label;
class Scene;
class Transform;
}  // namespace engine

namespace scenes::menu {

// Pieces of the menu screens (title and map): labels, pictures and buttons at the spots their
// picture lists, and panels.
engine::Label& labelAt(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 parentSize,
                       Place place, std::string text, float fontSize);
engine::GameObject& pictureAt(engine::Scene& scene, std::string name, engine::Transform* parent,
                              engine::Vec2 parentSize, Place place, std::string_view picture);
// A button whose click runs `action` while `owner` (the behaviour it calls) still exists.
engine::GameObject& buttonAt(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 parentSize,
                             Place place, std::string_view picture, engine::Ref<engine::Behaviour> owner,
                             std::function<void()> action);
// A wide button with a word on it.
engine::GameObject& wordButtonAt(engine::Scene& scene, std::string name, engine::Transform* parent,
                                 engine::Vec2 parentSize, Place place, std::string_view picture, std::string word,
                                 engine::Ref<engine::Behaviour> owner, std::function<void()> action);
void bindClick(engine::GameObject& button, engine::Ref<engine::Behaviour> owner, std::function<void()> action);

// A panel picture centred on the canvas with its heading, hidden until opened.
engine::GameObject& panelBox(engine::Scene& scene, std::string name, engine::Transform* parent,
                             std::string_view picture, engine::Vec2 size, std::string title);
// The same over a dimmed screen of its own: the object named `name` is the dim, "Box" the panel.
engine::GameObject& dimmedPanel(engine::Scene& scene, std::string name, engine::Transform* canvas,
                                std::string_view picture, engine::Vec2 size, std::string title);

// The keys and the pad reach the panel's buttons while it is on top; back clicks `cancel`.
void focusPanel(engine::GameObject& panel, engine::GameObject* cancel, engine::GameObject* first = nullptr);
// The keys and the pad reach the buttons under `root` while no panel is open.
void focusScreen(engine::GameObject& root, engine::GameObject* first = nullptr);

// Panel body text: dark on cream, no outline.
engine::Label& bodyText(engine::Label& label);

}  // namespace scenes::menu
