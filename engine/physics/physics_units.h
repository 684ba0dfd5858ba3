#pragma once

// Inside the physics folder only: world units <-> Box2D metres, degrees <-> radians.

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/vec.h"
#include "engine/physics/physics_world.h"

namespace engine::physics {

inline b2Vec2 toMetres(Vec2 v) { return {v.x / PhysicsWorld::kUnitsPerMetre, v.y / PhysicsWorld::kUnitsPerMetre}; }
inline Vec2 toUnits(b2Vec2 v) { return {v.x * PhysicsWorld::kUnitsPerMetre, v.y * PhysicsWorld::kUnitsPerMetre}; }
// Box2D's broad phase cannot place a NaN or an infinity: such values are not passed on.
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline float toRadians(float degrees) { return degrees * (b2_pi / 180.0f); }
inline float toDegrees(float radians) { return radians * (180.0f / b2_pi); }

}  // namespace engine::physics
