/*
 * Turns a local radius and offset into one Box2D circle in metres; awake settles a missing radius
 * from the sprite before the base class attaches the collider.
 */
#include "engine/physics/circle_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics_units.h"
#include "engine/physics/sprite_fit.h"

namespace engine {

void CircleCollider::awake() {
  if (!radius_) {
    if (auto size = physics::spriteSize(gameObject())) radius_ = std::max(size->x, size->y) / 2;
  }
  Collider::awake();
}

void CircleCollider::setRadius(float local) {
  radius_ = local;
  shapeChanged();
}

std::vector<std::unique_ptr<b2Shape>> CircleCollider::makeShapes(Vec2 scale) const {
  auto circle = std::make_unique<b2CircleShape>();
  // A circle cannot stretch, so the larger axis decides: radius 0.5 at scale (2, -3) gives 1.5
  // world units, which are then converted to metres.
  const float largest = std::max(std::fabs(scale.x), std::fabs(scale.y));
  circle->m_radius = std::max(std::fabs(radius()) * largest / PhysicsWorld::kUnitsPerMetre, 0.0005f);
  circle->m_p = physics::toMetres({offset().x * scale.x, offset().y * scale.y});
  std::vector<std::unique_ptr<b2Shape>> shapes;
  shapes.push_back(std::move(circle));
  return shapes;
}

CircleCollider& ensureCircleCollider(GameObject& object) {
  if (CircleCollider* collider = object.getBehaviour<CircleCollider>()) return *collider;
  return object.addBehaviour<CircleCollider>();
}

}  // namespace engine
