#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// Registers the title ("MainStartScene"), the map ("MainMenuScene") and the play ("MainPlayScene")
// with the scene manager, and every template they make things from.
void registerScenes(engine::Engine& engine);

}  // namespace scenes
