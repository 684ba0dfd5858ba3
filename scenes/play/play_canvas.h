#pragma once

#include "engine/core/ref.h"

namespace engine {
class Engine;
class GameObject;
class Label;
class Scene;
}  // namespace engine

namespace scenes {

// What the board controller is given from the screen canvas.
struct PlayCanvas {
  engine::Ref<engine::Label> p_color, p_clean, ShootBallNumber;
  engine::Ref<engine::GameObject> SavaAnimationEndPos;
};

// "Canvas": the HUD ("Panelmain"), the goal panel with its show animation, the panels of the
// level's end and of purchases (hidden), the finger guide and the load-error panel.
PlayCanvas buildPlayCanvas(engine::Engine& engine, engine::Scene& scene);

}  // namespace scenes
