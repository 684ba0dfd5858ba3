#include "engine/physics/edge_collider.h"

#include "engine/physics/physics_units.h"

namespace engine {

void EdgeCollider::setPoints(std::vector<Vec2> local) {
  points_ = std::move(local);
  shapeChanged();
}

std::vector<std::unique_ptr<b2Shape>> EdgeCollider::makeShapes(Vec2 scale) const {
  // One two-sided edge per segment: Box2D's chains collide from one side only.
  std::vector<std::unique_ptr<b2Shape>> shapes;
  auto place = [&](Vec2 p) { return physics::toMetres({(p.x + offset().x) * scale.x, (p.y + offset().y) * scale.y}); };
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const b2Vec2 from = place(points_[i]);
    const b2Vec2 to = place(points_[i + 1]);
    if (b2Distance(from, to) < b2_linearSlop) continue;  // a point is no wall
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetTwoSided(from, to);
    shapes.push_back(std::move(edge));
  }
  return shapes;
}

}  // namespace engine
