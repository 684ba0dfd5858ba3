#pragma once

#include "engine/core/vec.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

// A begin-contact between two solid colliders, as seen by one side. Delivered after the
// physics step to the behaviours of both objects (onCollisionEnter).
struct Collision {
  Collider* collider = nullptr;      // the other object's collider
  Collider* ownCollider = nullptr;   // this object's collider that was touched
  GameObject* gameObject = nullptr;  // the other object
  Rigidbody* rigidbody = nullptr;    // the other object's body; null for a static collider
  Vec2 point;                        // world units; the middle of the contact
  Vec2 normal;                       // unit, pointing from the other object towards this one
  Vec2 relativeVelocity;             // the other's velocity minus this one's, units/s
};

}  // namespace engine
