#pragma once

#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace services {
class GoogleLogin;
}

namespace scenes {

// The run's service managers: ads and analytics. Every scene may carry them; the first ads
// manager of the run stays, later copies remove themselves, analytics start once.
void addServiceManagers(engine::Scene& scene);

// The more-apps page, hidden until `openButton` (shown only while the list has rows) is pressed.
engine::GameObject& buildMoreAppsPage(engine::Scene& scene, engine::Transform* canvas,
                                      engine::Ref<engine::GameObject> openButton);

// The game-services panel with its achievements and leaderboards buttons, hidden, and the
// sign-in behaviour that opens it; bind a sign-in button to the behaviour's buttonClicked.
services::GoogleLogin& buildGameCenterPanel(engine::Scene& scene, engine::Transform* canvas);

}  // namespace scenes
