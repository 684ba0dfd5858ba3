#pragma once

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct PhysicsHost;
}

// A shape on its object's body (a static body when the object has no Rigidbody). Sizes are
// in the object's local units and follow its scale. A trigger (sensor) reports onTriggerEnter
// and lets bodies pass; a solid one reports onCollisionEnter. Disabling the behaviour or its
// object takes the shape out of the world until it is enabled again.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 local);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // The body this collider is on, or null for a static collider.
  Rigidbody* attachedRigidbody() const;

  void awake() override;
  void onDestroy() override;

 protected:
  Collider() = default;
  // The Box2D shapes in metres on the body, for an object of this lossy scale.
  virtual std::vector<std::unique_ptr<b2Shape>> makeShapes(Vec2 scale) const = 0;
  // Called when a setter changed the shape, so the world rebuilds it now.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  void leaveWorld();

  PhysicsWorld* world_ = nullptr;
  detail::PhysicsHost* host_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  bool inWorld_ = false;  // fixtures made (enabled on an active object)
  Vec2 builtScale_;
  bool trigger_ = false;
  Vec2 offset_;
  float friction_ = 0.4f;
  float bounciness_ = 0;
};

}  // namespace engine
