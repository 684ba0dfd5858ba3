/*
 * Fills the engine with the templates the screens make their objects from, then ties each of three
 * scene names to its build function. The scenes themselves are built later, when the scene manager
 * calls these functions.
 */
#include "scenes/register_scenes.h"

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "scenes/common/bubble_templates.h"
#include "scenes/common/effect_templates.h"
#include "scenes/map/map_scene.h"
#include "scenes/play/outcome_pieces.h"
#include "scenes/play/play_scene.h"
#include "scenes/play/pot_templates.h"
#include "scenes/title/title_scene.h"

namespace scenes {

void registerScenes(engine::Engine& engine) {
  addBoardTemplates(engine);
  addEffectTemplates(engine.templates());
  addPotTemplates(engine);
  addFlyingStarTemplates(engine);
  addMapTemplates(engine);
  // The builders capture the engine by reference, so it must outlive these registrations.
  engine.scenes().registerScene("MainPlayScene", [&engine](engine::Scene& scene) { buildPlayScene(engine, scene); });
  engine.scenes().registerScene("MainStartScene", [&engine](engine::Scene& scene) { buildTitleScene(engine, scene); });
  engine.scenes().registerScene("MainMenuScene", [&engine](engine::Scene& scene) { buildMapScene(engine, scene); });
}

}  // namespace scenes
