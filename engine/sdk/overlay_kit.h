#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/vec.h"

namespace engine {

class Button;
class GameObject;
class Label;
class Scene;
class Transform;

// The stand-ins draw their own screens (banners, cards, the account's screens) on one canvas
// above the game's, in the persistent scene, so they survive scene loads like the services do.
namespace overlay {

inline constexpr Vec2 kReference{720, 1280};  // the game's canvas size
inline constexpr int kSortingOrder = 1000;

// The overlay canvas, made on first use.
Transform& root(Scene& persistent);

GameObject& element(Scene& scene, std::string name, Transform* parent, Vec2 anchor, Vec2 offset, Vec2 size);
GameObject& stretched(Scene& scene, std::string name, Transform* parent);
void picture(GameObject& element, std::string_view pictureName);
Label& label(GameObject& element, std::string text, float fontSize);
// A picture button that calls `onClick`.
Button& button(GameObject& element, std::string_view pictureName, std::function<void()> onClick);
// A translucent layer over the whole screen that swallows every press under a card.
GameObject& dimmer(Scene& scene, std::string name, Transform* parent, float alpha = 0.6f);

}  // namespace overlay
}  // namespace engine
