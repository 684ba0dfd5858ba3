#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// Registers "MainPlayScene" with the scene manager and every template the play needs.
void registerScenes(engine::Engine& engine);

}  // namespace scenes
