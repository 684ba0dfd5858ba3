#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "engine/render/sprite.h"

namespace engine {
class AudioClip;
class Engine;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace scenes {

// Sorting layers of the play world, back to front.
namespace layer {
inline constexpr int background = 0;
inline constexpr int board = 10;
inline constexpr int cannon = 20;
inline constexpr int character = 22;
inline constexpr int shooter = 30;
inline constexpr int effects = 40;
inline constexpr int text = 50;
}  // namespace layer

// An object with a sprite renderer showing the picture (none for an empty name).
engine::GameObject& spriteObject(engine::Scene& scene, std::string name, std::string_view picture,
                                 engine::Transform* parent, engine::Vec3 localPosition, int sortingLayer,
                                 int sortingOrder = 0);
// An empty object at a local position.
engine::GameObject& emptyObject(engine::Scene& scene, std::string name, engine::Transform* parent,
                                engine::Vec3 localPosition = {});

// A sound effect and a music track by name; null (and one warning) when missing.
std::shared_ptr<engine::AudioClip> sound(engine::Engine& engine, std::string_view name);
std::shared_ptr<engine::AudioClip> music(engine::Engine& engine, std::string_view name);

// A frame sequence under assets/images/<name>/.
std::vector<engine::Sprite> frames(std::string_view name);

}  // namespace scenes
