#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

// An upright rectangle (turning with its object). Without a size of its own it fits the
// object's sprite, or 1 x 1.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(Vec2 size) : size_(size) {}

  Vec2 size() const { return size_.value_or(Vec2{1, 1}); }
  void setSize(Vec2 local);

  void awake() override;

 protected:
  std::vector<std::unique_ptr<b2Shape>> makeShapes(Vec2 scale) const override;

 private:
  std::optional<Vec2> size_;
};

}  // namespace engine
