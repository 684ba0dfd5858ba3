#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

class GameObject;

// A circle. Without a radius of its own it fits the object's sprite (half its larger side),
// or 0.5 when there is none, as it was when the collider was added.
class CircleCollider : public Collider {
 public:
  CircleCollider() = default;
  explicit CircleCollider(float radius) : radius_(radius) {}

  float radius() const { return radius_.value_or(0.5f); }
  void setRadius(float local);

  void awake() override;

 protected:
  std::vector<std::unique_ptr<b2Shape>> makeShapes(Vec2 scale) const override;

 private:
  std::optional<float> radius_;
};

// The object's first circle collider, added if it has none.
CircleCollider& ensureCircleCollider(GameObject& object);

}  // namespace engine
