#pragma once

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace menus {
class MainMenu;
}

namespace scenes::map {

// The account buttons in the strips beside the path, under the top bar: sign-in on the left,
// invite on the right.
struct AccountButtons {
  engine::GameObject* signIn;
  engine::GameObject* invite;
};
AccountButtons buildAccountButtons(engine::Scene& scene, engine::Transform* canvas, menus::MainMenu& menu);

// Their panels, hidden: the game-services panel (achievements and leaderboards) that sign-in
// opens, the friends panel and the social panel it leads to. Built after the map's other
// panels, so they stand above the buttons.
void buildAccountPanels(engine::Scene& scene, engine::Transform* canvas, menus::MainMenu& menu,
                        const AccountButtons& buttons);

}  // namespace scenes::map
