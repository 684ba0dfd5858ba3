/*
 * Spawns the three stars once per level load, using Commondata.LevelLoaded_starManager as a latch.
 * start() arms it, update() fires and disarms it when LevelLoaded is up, and it is armed again
 * while LevelLoaded is down.
 */
#include "game/effects/star_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "game/core/commondata.h"

namespace effects {

using core::Commondata;

void starManager::start() {
  Commondata.LevelLoaded_starManager = true;
  leftobj = middleobj = rightobj = nullptr;
}

void starManager::update() {
  if (Commondata.LevelLoaded && Commondata.LevelLoaded_starManager) {
    createStar();
    // Left raised, this would spawn three more stars on every update.
    Commondata.LevelLoaded_starManager = false;
  }
  if (!Commondata.LevelLoaded) Commondata.LevelLoaded_starManager = true;
}

void starManager::createStar() {
  leftobj = make(starLeft, starLeftTransform);
  middleobj = make(starMiddle, starMiddleTransform);
  rightobj = make(starRight, starRightTransform);
}

engine::GameObject* starManager::make(const std::string& name, const engine::Ref<engine::GameObject>& at) {
  const engine::GameObject* place = at.get();
  // A missing place falls back to a default position and rotation 0.
  const engine::Vec3 position = place != nullptr ? place->transform().position() : engine::Vec3{};
  const float rotation = place != nullptr ? place->transform().rotation() : 0;
  return engine().templates().instantiate(name, position, rotation, nullptr);
}

}  // namespace effects
