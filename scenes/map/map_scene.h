#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

// The templates the map makes its pages from.
void addMapTemplates(engine::Engine& engine);

// "MainMenuScene": the level map ("CanvasMap": twenty pages of level buttons, the walking
// figure, owls and bees) under the menu layer ("CanvasMenu").
void buildMapScene(engine::Engine& engine, engine::Scene& scene);

}  // namespace scenes
