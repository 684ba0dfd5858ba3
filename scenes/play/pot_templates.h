#pragma once

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace scenes {

// The flying copies of a caught core or monster and the splash of a catch.
void addPotTemplates(engine::Engine& engine);

// The catch row along the bottom of the play field: the side walls that keep falling bubbles
// on screen, five pots with a post between each two, and the glow at the monster.
// `monsterArea` is the monster's catching area; it gets its trigger band over the pots.
void buildCatchPots(engine::Engine& engine, engine::Scene& scene, engine::GameObject& monsterArea);

}  // namespace scenes
