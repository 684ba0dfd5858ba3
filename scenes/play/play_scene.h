#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

// Where the play's fixed pieces stand (world units; the camera sees 792 units across).
namespace place {
inline constexpr float slotX = 0, slotY = -520;    // firing slot, the cannon's centre
inline constexpr float nextX = 118, nextY = -596;  // waiting slot
inline constexpr float pupX = 272, pupY = -548;    // the character
}  // namespace place

// The objects of "MainPlayScene": camera, background holder, board parent, cannon and slots,
// the character and the monster, the controller with every editor field, and the canvas.
void buildPlayScene(engine::Engine& engine, engine::Scene& scene);

}  // namespace scenes
