/*
 * Ties a collider to its physics world: awake attaches it, destruction detaches it, and each
 * setter stores its value before asking the world to rebuild the fixture.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_host.h"
#include "engine/physics/physics_world.h"

namespace engine {

Collider::~Collider() { leaveWorld(); }

void Collider::awake() {
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->attach(*this);
}

void Collider::onDestroy() { leaveWorld(); }

void Collider::leaveWorld() {
  if (world_ != nullptr) world_->detach(*this);
}

void Collider::shapeChanged() {
  // Without a world the setters only store their values.
  if (world_ != nullptr) world_->rebuildFixture(*this);
}

void Collider::setTrigger(bool trigger) {
  trigger_ = trigger;
  shapeChanged();
}

void Collider::setOffset(Vec2 local) {
  offset_ = local;
  shapeChanged();
}

void Collider::setFriction(float friction) {
  friction_ = friction;
  shapeChanged();
}

void Collider::setBounciness(float bounciness) {
  bounciness_ = bounciness;
  shapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  // When the host lists several bodies, the first one counts.
  return host_ != nullptr && !host_->rigidbodies.empty() ? host_->rigidbodies.front() : nullptr;
}

}  // namespace engine
