#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct PhysicsHost;
}

enum class ForceMode {
  force,    // applied over the next fixed step: once gives F x fixed step of momentum
  impulse,  // an instant change of momentum
};

// A 2D physics body on its object: dynamic (falls, is pushed) or kinematic (moved by its
// transform or velocity only). Mass 1. Velocities are world units per second; rotation and
// angular velocity are degrees. An object has one body: a second Rigidbody added to the same
// object controls that same body (see ensureRigidbody for "add one if there is none").
class Rigidbody : public Behaviour {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  bool isKinematic() const;
  void setKinematic(bool kinematic);
  float gravityScale() const;
  void setGravityScale(float scale);
  bool freezeRotation() const;  // the rotation lock
  void setFreezeRotation(bool frozen);

  Vec2 velocity() const;
  void setVelocity(Vec2 unitsPerSecond);
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  float mass() const { return 1; }

  void addForce(Vec2 force, ForceMode mode = ForceMode::force);
  bool isAwake() const;

  void awake() override;
  void onDestroy() override;

 private:
  friend class PhysicsWorld;
  void leaveWorld();

  PhysicsWorld* world_ = nullptr;
  detail::PhysicsHost* host_ = nullptr;
  // The settings while no body exists yet (and what a new body starts with).
  bool kinematic_ = false;
  float gravityScale_ = 1;
  bool freezeRotation_ = false;
};

// The object's body, added if it has none.
Rigidbody& ensureRigidbody(GameObject& object);

}  // namespace engine
