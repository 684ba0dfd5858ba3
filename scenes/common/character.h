#pragma once

#include <memory>

#include "engine/core/vec.h"

namespace engine {
class AnimatorController;
class Engine;
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace scenes {

// The monster's moods as frame loops, one state per "anim_tag" value 0 to 6.
std::shared_ptr<const engine::AnimatorController> monsterMoods();

// A monster face with its mood machine and MonsterAnimMashineController, named "monster".
engine::GameObject& buildMonster(engine::Engine& engine, engine::Scene& scene, engine::Transform* parent,
                                 engine::Vec3 localPosition, float scale, int sortingLayer, int sortingOrder = 0);

// The pup at the cannon: "Plane_animation" with its Sprite_Animation.
engine::GameObject& buildCharacter(engine::Engine& engine, engine::Scene& scene, engine::Vec3 position);

}  // namespace scenes
