#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace scenes::map {

// The task panel over a dim of its own: nine rows in a list that scrolls, and its close
// button (bound by the caller). Hidden.
engine::GameObject& buildTaskPanel(engine::Scene& scene, engine::Transform* canvas);

}  // namespace scenes::map
