#pragma once

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::map {

// "CanvasMenu" over the map: the top bar with coins, lives and the refill clock, the exit and
// task buttons, the account buttons, and every panel of the map (settings, exit, rate, no lives,
// tasks, level start, the account's panels) with the heart that flies into the play button.
engine::GameObject& buildMapMenu(engine::Engine& engine, engine::Scene& scene, engine::GameObject& control);

}  // namespace scenes::map
