#include "game/effects/fall_effect.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/core/g.h"

namespace effects {

void FallEffect::start() {
  // Off the board's parent, so a scroll starting under it does not drag it along.
  transform().setParent(nullptr, true);
  engine::Rigidbody& body = engine::ensureRigidbody(gameObject());
  rigid = &body;
  body.setKinematic(false);
  body.setGravityScale(60);
  body.setFreezeRotation(false);
  const int push = engine().random().range(-500, 500);
  body.setVelocity(body.velocity() + engine::Vec2(static_cast<float>(push), 0));
  const bool hadCollider = gameObject().getBehaviour<engine::CircleCollider>() != nullptr;
  engine::CircleCollider& collider = engine::ensureCircleCollider(gameObject());
  // Just inside the cell, so a cluster that drops as one starts out touching rather than
  // squeezed, and springs apart only as the bubbles knock into each other and the pots' rims.
  if (!hadCollider) collider.setRadius(kFallRadius);
  collider.setBounciness(kBounce);
  collider.setFriction(kFriction);
}

void FallEffect::update() {
  // Below the screen is judged against the view of the main camera: once the bubble's top edge
  // (its centre plus a bubble radius, scaled) is under the view's bottom it can never be seen
  // again, since it only falls faster. Without a camera nothing is on screen to leave.
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || gameObject().isDestroyed()) return;
  const float top = transform().position().y + core::G.radius * std::abs(transform().lossyScale().y);
  if (top < camera->viewBounds().min.y) engine::Destroy(gameObject());
}

}  // namespace effects
