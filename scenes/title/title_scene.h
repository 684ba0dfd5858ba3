#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

// "MainStartScene": the title picture with the start button, the other-games panel and the
// exit dialog.
void buildTitleScene(engine::Engine& engine, engine::Scene& scene);

}  // namespace scenes
