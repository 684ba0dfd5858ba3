#pragma once

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::map {

// Owls and swarms of bees on some of the pages, each with its three paths.
void buildSceneryActors(engine::Scene& scene, engine::GameObject& content);

}  // namespace scenes::map
