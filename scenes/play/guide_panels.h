#pragma once

namespace engine {
class Engine;
class Scene;
class Transform;
}  // namespace engine

namespace scenes {

// The guided levels' canvas: the guide panel with its two backdrops, its twenty pictures and
// the colour-ball gift, the dimmed backgrounds behind it, and the finger panel's pulse.
void buildGuidePanels(engine::Engine& engine, engine::Scene& scene, engine::Transform* canvas);

}  // namespace scenes
