#pragma once

// Inside the physics folder only: the size a new collider fits when given none.

#include <optional>

#include "engine/core/vec.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

// The natural size of the object's sprite in local units, if it shows one.
std::optional<Vec2> spriteSize(const GameObject& object);

}  // namespace engine::physics
