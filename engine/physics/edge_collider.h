#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

// A line through two or more points (walls, the rim of a pot). Two-sided.
class EdgeCollider : public Collider {
 public:
  EdgeCollider() = default;
  explicit EdgeCollider(std::vector<Vec2> points) : points_(std::move(points)) {}

  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> local);

 protected:
  std::vector<std::unique_ptr<b2Shape>> makeShapes(Vec2 scale) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
