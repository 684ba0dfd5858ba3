#include "engine/render/world_query.h"

namespace engine {

std::optional<RaycastHit> firstColliderAt(Vec2 /*worldPoint*/) { return std::nullopt; }

}  // namespace engine
