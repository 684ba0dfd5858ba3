#pragma once

#include <string>
#include <string_view>

#include "engine/core/vec.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Scene;
class Transform;
}  // namespace engine

namespace scenes {

// A spot on a UI picture, in the picture's own pixels from its top left (as the art tools list
// them), turned into a child placement centred on the parent picture of size `parent`.
struct Place {
  float x, y, w, h;
};

// A UI element with a RectTransform: anchored to one point of its parent (fractions of it),
// offset from there, of this size.
engine::GameObject& uiObject(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 anchor,
                             engine::Vec2 offset, engine::Vec2 size);
// The same, at a spot of its parent picture.
engine::GameObject& uiAt(engine::Scene& scene, std::string name, engine::Transform* parent, engine::Vec2 parentSize,
                         Place place);
// Stretched over its whole parent.
engine::GameObject& uiStretched(engine::Scene& scene, std::string name, engine::Transform* parent);

// A picture on an element (its natural size unless the element has one already).
engine::Image& addPicture(engine::GameObject& element, std::string_view picture);
engine::Label& addLabel(engine::GameObject& element, std::string text, float fontSize);
engine::Button& addButton(engine::GameObject& element, std::string_view picture);

}  // namespace scenes
