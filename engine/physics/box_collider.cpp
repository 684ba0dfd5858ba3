/*
 * Turns a local size and offset into one Box2D box in metres; awake settles a missing size from
 * the sprite before the base class attaches the collider to the world.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_units.h"
#include "engine/physics/sprite_fit.h"

namespace engine {

void BoxCollider::awake() {
  if (!size_) {
    if (auto size = physics::spriteSize(gameObject())) size_ = *size;
  }
  Collider::awake();
}

void BoxCollider::setSize(Vec2 local) {
  size_ = local;
  shapeChanged();
}

std::vector<std::unique_ptr<b2Shape>> BoxCollider::makeShapes(Vec2 scale) const {
  // Box2D cannot take a box without area; keep at least its contact slop.
  auto half = [](float length, float factor) {
    // The absolute value keeps the extent positive on a mirrored object, while the offset keeps
    // its sign and flips with the scale.
    return std::max(std::fabs(length * factor) / 2 / PhysicsWorld::kUnitsPerMetre, b2_linearSlop);
  };
  auto box = std::make_unique<b2PolygonShape>();
  box->SetAsBox(half(size().x, scale.x), half(size().y, scale.y),
                physics::toMetres({offset().x * scale.x, offset().y * scale.y}), 0);
  std::vector<std::unique_ptr<b2Shape>> shapes;
  shapes.push_back(std::move(box));
  return shapes;
}

}  // namespace engine
