#pragma once

// Inside the physics folder only: the Box2D body behind one game object.

#include <box2d/box2d.h>

#include <cstddef>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

namespace detail {

// One body per game object: static while the object has colliders only, dynamic or
// kinematic once it has a Rigidbody. Extra Rigidbody behaviours on the same object share it.
struct PhysicsHost {
  GameObject* object = nullptr;
  b2Body* body = nullptr;
  std::vector<Rigidbody*> rigidbodies;
  std::vector<Collider*> colliders;
  std::size_t index = 0;  // in the world's list
  // What each side looked like at the last sync, to tell who moved the object.
  Vec3 transformPosition;
  float transformRotation = 0;
  b2Vec2 bodyPosition{0, 0};
  float bodyAngle = 0;
};

}  // namespace detail
}  // namespace engine
