#pragma once

#include <functional>
#include <optional>

#include "engine/core/vec.h"
#include "engine/render/camera.h"

namespace engine {

// The collider under a world point, for rays from the camera: the physics world answers it.
std::optional<RaycastHit> firstColliderAt(Vec2 worldPoint);

}  // namespace engine
