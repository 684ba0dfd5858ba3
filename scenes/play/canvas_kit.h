#pragma once

#include <string>
#include <string_view>

#include "engine/core/vec.h"
#include "scenes/common/ui_kit.h"

namespace engine {
class GameObject;
class Label;
class Scene;
class Transform;
}  // namespace engine

namespace scenes {

inline constexpr engine::Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1}, kBottomLeft{0, 0}, kCentre{0.5f, 0.5f};

// A picture element of the picture's own size.
engine::GameObject& picture(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 anchor,
                            engine::Vec2 offset, engine::Vec2 size, std::string_view pictureName, float scale = 1);
engine::GameObject& pictureAt(engine::Scene& scene, std::string name, engine::Transform* parent,
                              engine::Vec2 parentSize, Place place, std::string_view pictureName);
engine::Label& labelAt(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 parentSize,
                       Place place, std::string text, float fontSize);
engine::GameObject& buttonAt(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 parentSize,
                             Place place, std::string_view pictureName);
// A centred panel picture with its heading, hidden until the game opens it. The keys and the pad
// reach its buttons (menu::focusPanel names the first and the one back presses).
engine::GameObject& panel(engine::Scene& scene, std::string name, engine::Transform* canvas,
                          std::string_view pictureName, engine::Vec2 size, std::string title);
// Dark words on a panel's cream.
engine::Label& panelText(engine::Label& label);

}  // namespace scenes
