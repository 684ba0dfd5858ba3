#pragma once

namespace engine {
class Scene;
class Transform;
}  // namespace engine
namespace outcome {
class MainLayerManager;
}

namespace scenes {

// The panels of the play screen, all hidden until the game opens them: the dimmed backdrops,
// pause and its settings, the quit question, the booster purchases, the offers before a loss,
// win and lose, no lives, the social panel, the win banner and the "copied" note. The panel
// controller gets every panel and its buttons call the controller's handlers.
void buildPlayPanels(engine::Scene& scene, engine::Transform* canvas, outcome::MainLayerManager& layers);

}  // namespace scenes
