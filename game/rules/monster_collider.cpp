/*
 * When a trigger body named as a monster bubble touches the area, its child "monster" is looked up
 * and told to die; without that child or its controller nothing happens.
 */
#include "game/rules/monster_collider.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/effects/monster_anim_mashine_controller.h"
#include "game/rules/catch_area.h"

namespace rules {

void monsterCollider::onTriggerEnter(engine::Collider& other) {
  engine::GameObject& body = other.gameObject();
  if (caughtBodyOf(body.name()) != CaughtBody::Monster) return;
  engine::GameObject* inner = body.findChild("monster");
  if (inner == nullptr) return;
  if (auto* moods = inner->getBehaviour<effects::MonsterAnimMashineController>()) moods->dead();
}

}  // namespace rules
