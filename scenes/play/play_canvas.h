#pragma once

#include "engine/core/ref.h"

namespace engine {
class Engine;
class GameObject;
class Label;
class Scene;
}  // namespace engine

namespace outcome {
class MainLayerManager;
}

namespace scenes {

// What the board controller is given from the screen canvas.
struct PlayCanvas {
  engine::Ref<engine::Label> p_color, p_clean, ShootBallNumber;
  engine::Ref<engine::GameObject> SavaAnimationEndPos;
  engine::Ref<outcome::MainLayerManager> layers;  // told the board controller once it is there
};

// "Canvas" with the panel controller: the HUD ("Panelmain"), the goal panel with its show
// animation, the panels (hidden), the finger guide and the load-error panel.
PlayCanvas buildPlayCanvas(engine::Engine& engine, engine::Scene& scene);

}  // namespace scenes
