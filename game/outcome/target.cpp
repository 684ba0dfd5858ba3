/*
 * Switches the goal icons when a level asks for it. The request is the flag top_target_show in
 * Commondata, which update() polls and clears, so the work is done once per request and other
 * frames return at once. The goal type must be set before the flag is raised, because it is read
 * in that same pass.
 */
#include "game/outcome/target.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/core/commondata.h"
#include "game/core/goal_type.h"
#include "game/play/bubble_manager.h"

namespace outcome {

using core::Commondata;

void target::start() {
  if (engine::GameObject* controller = engine().scenes().findWithTag("BallController"))
    BubleManager = controller->getBehaviour<play::BubbleManager>();
  isTimeType = false;
}

void target::update() {
  if (!Commondata.top_target_show) return;
  Commondata.top_target_show = false;
  // All four icons go off first, so that the one from the previous level cannot stay beside the
  // new one.
  for (engine::Ref<engine::GameObject>* icon : {&saveTarget, &topTarget, &monsterTarget, &monsterRotate})
    if (engine::GameObject* o = icon->get()) o->setActive(false);
  currentGameType = Commondata.current_game_type;
  engine::Ref<engine::GameObject>* shown = nullptr;
  switch (currentGameType) {
    // `shown` stays null here, which leaves every icon hidden.
    case core::GoalType::TimeLimit: isTimeType = true; break;
    case core::GoalType::TopRow: shown = &topTarget; break;
    case core::GoalType::Rescue: shown = &saveTarget; break;
    case core::GoalType::Rotating: shown = &monsterRotate; break;
    case core::GoalType::Monster: shown = &monsterTarget; break;
    default: break;
  }
  if (shown != nullptr)
    if (engine::GameObject* o = shown->get()) o->setActive(true);
}

}  // namespace outcome
