#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace scenes {

// The three stars that fly to the HUD's star bar during play.
void addFlyingStarTemplates(engine::Engine& engine);

// What the end of a level drives besides the panels' buttons: the clock on the time ring, the
// firework anchors of the win, the flying stars and the win panel's stars. Built after the
// canvas, on the objects it already holds.
void buildOutcomePieces(engine::Engine& engine, engine::Scene& scene);

}  // namespace scenes
