/*
 * Gives game code control of the Box2D body that its object's host owns. Once attached, getters
 * read the body itself, and setters write both the body and the stored settings of every Rigidbody
 * sharing it. Before that the settings wait in the fields until PhysicsWorld applies them, while
 * velocities and forces have no effect.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_host.h"
#include "engine/physics/physics_units.h"
#include "engine/physics/physics_world.h"

namespace engine {

using physics::toMetres;
using physics::toUnits;

Rigidbody::~Rigidbody() { leaveWorld(); }

void Rigidbody::awake() {
  if (PhysicsWorld* world = PhysicsWorld::of(engine())) world->attach(*this);
}

void Rigidbody::onDestroy() { leaveWorld(); }

// Reached from both onDestroy and the destructor; detach clears world_, so the second call does
// nothing.
void Rigidbody::leaveWorld() {
  if (world_ != nullptr) world_->detach(*this);
}

bool Rigidbody::isKinematic() const {
  return host_ != nullptr ? host_->body->GetType() == b2_kinematicBody : kinematic_;
}

void Rigidbody::setKinematic(bool kinematic) {
  if (host_ == nullptr) {
    kinematic_ = kinematic;
    return;
  }
  // Kept equal on all sharers, so the body behaves the same if the first one leaves and another
  // takes over.
  for (Rigidbody* shared : host_->rigidbodies) shared->kinematic_ = kinematic;
  world_->applyBodyType(*host_);
}

float Rigidbody::gravityScale() const { return host_ != nullptr ? host_->body->GetGravityScale() : gravityScale_; }

void Rigidbody::setGravityScale(float scale) {
  if (!std::isfinite(scale)) return;
  if (host_ == nullptr) {
    gravityScale_ = scale;
    return;
  }
  for (Rigidbody* shared : host_->rigidbodies) shared->gravityScale_ = scale;
  host_->body->SetGravityScale(scale);
  // A sleeping body is not simulated and would not react to the new gravity until something woke
  // it.
  host_->body->SetAwake(true);
}

bool Rigidbody::freezeRotation() const { return host_ != nullptr ? host_->body->IsFixedRotation() : freezeRotation_; }

void Rigidbody::setFreezeRotation(bool frozen) {
  if (host_ == nullptr) {
    freezeRotation_ = frozen;
    return;
  }
  for (Rigidbody* shared : host_->rigidbodies) shared->freezeRotation_ = frozen;
  host_->body->SetFixedRotation(frozen);
  // SetFixedRotation makes Box2D recompute the mass from the shapes; this brings it back to 1.
  world_->applyMass(*host_);
}

Vec2 Rigidbody::velocity() const { return host_ != nullptr ? toUnits(host_->body->GetLinearVelocity()) : Vec2{}; }

void Rigidbody::setVelocity(Vec2 unitsPerSecond) {
  if (host_ != nullptr && physics::isFinite(unitsPerSecond)) host_->body->SetLinearVelocity(toMetres(unitsPerSecond));
}

float Rigidbody::angularVelocity() const {
  return host_ != nullptr ? physics::toDegrees(host_->body->GetAngularVelocity()) : 0;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
  if (host_ != nullptr && std::isfinite(degreesPerSecond))
    host_->body->SetAngularVelocity(physics::toRadians(degreesPerSecond));
}

void Rigidbody::addForce(Vec2 force, ForceMode mode) {
  if (host_ == nullptr || !physics::isFinite(force)) return;
  // Box2D clears forces after every step, so a force added once acts for one fixed step.
  if (mode == ForceMode::force) host_->body->ApplyForceToCenter(toMetres(force), true);
  else host_->body->ApplyLinearImpulseToCenter(toMetres(force), true);
}

bool Rigidbody::isAwake() const { return host_ != nullptr && host_->body->IsAwake(); }

Rigidbody& ensureRigidbody(GameObject& object) {
  if (Rigidbody* body = object.getBehaviour<Rigidbody>()) return *body;
  return object.addBehaviour<Rigidbody>();
}

}  // namespace engine
