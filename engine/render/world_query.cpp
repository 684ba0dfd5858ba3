#include "engine/render/world_query.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

std::optional<RaycastHit> firstColliderAt(Vec2 worldPoint) {
  // Straight into a 2D scene the ray meets what covers its point; the nearest to the camera wins.
  Collider* collider = physics::overlapPoint(worldPoint);
  if (collider == nullptr) return std::nullopt;
  GameObject& object = collider->gameObject();
  return RaycastHit{&object, collider, object.tag(), {worldPoint.x, worldPoint.y, object.transform().position().z}};
}

}  // namespace engine
