/*
 * Builds the two animated figures, the monster and the pup at the cannon, as sprite objects with
 * their frames, sounds and behaviours attached. A monster is moved by an Animator whose controller
 * comes from monsterMoods, where the number in anim_tag selects the clip. The pup has no Animator
 * here; its frame lists are handed to a Sprite_Animation instead. Both builders return the new
 * object so that the caller can adjust it further.
 */
#include "scenes/common/character.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/animation_clip.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/monster_anim_mashine_controller.h"
#include "game/effects/sprite_animation.h"
#include "scenes/common/scene_kit.h"

namespace scenes {

std::shared_ptr<const engine::AnimatorController> monsterMoods() {
  // Built on the first call and then shared by every monster, which is why it is handed out as
  // const: a change for one would reach them all.
  static const std::shared_ptr<const engine::AnimatorController> moods = [] {
    // The position in this list is the anim_tag value, so 0 is idle, 5 scared and 6 dead.
    // Reordering changes what each number plays, and a new entry also needs the loop bound raised
    // and the test for death kept on the right index.
    const char* sequences[] = {"monster_idle",  "monster_tongue", "monster_wobble", "monster_impatient",
                               "monster_happy", "monster_scared", "monster_dead"};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameter("anim_tag", 0);
    for (int tag = 0; tag < 7; ++tag) {
      // Death plays once and stays on its last frame; every other mood loops until it changes.
      auto clip = std::make_shared<engine::AnimationClip>(sequences[tag],
                                                          tag == 6 ? engine::WrapMode::Once : engine::WrapMode::Loop);
      clip->sprites("", frames(sequences[tag]), 10);
      controller->state(sequences[tag], clip);
      controller->transition({.from = "", .to = sequences[tag], .conditions = {{"anim_tag", {}, tag}}});
    }
    return controller;
  }();
  return moods;
}

engine::GameObject& buildMonster(engine::Engine& engine, engine::Scene& scene, engine::Transform* parent,
                                 engine::Vec3 localPosition, float scale, int sortingLayer, int sortingOrder) {
  // Keep the name "monster": the catching area reaches the monster inside a caught bubble through
  // a child of that name.
  engine::GameObject& monster =
      spriteObject(scene, "monster", "monster_idle/00", parent, localPosition, sortingLayer, sortingOrder);
  monster.transform().setLocalScale({scale, scale, 1});
  monster.addBehaviour<engine::Animator>(monsterMoods());
  // The sounds are set once the behaviour exists, so its constructor cannot use them.
  auto& moods = monster.addBehaviour<effects::MonsterAnimMashineController>();
  moods.Impatient = sound(engine, "Impatient");
  moods.Laugh = sound(engine, "Laugh");
  moods.Tongue = sound(engine, "Tongue");
  moods.Death = sound(engine, "Death");
  return monster;
}

engine::GameObject& buildCharacter(engine::Engine& engine, engine::Scene& scene, engine::Vec3 position) {
  // The sprite starts on the first frame of shoot_begin, so the pup has a picture before any
  // sequence plays. It has no parent, so position is not relative to another object.
  engine::GameObject& pup =
      spriteObject(scene, "Plane_animation", "shoot_begin/00", nullptr, position, layer::character);
  auto& anim = pup.addBehaviour<effects::Sprite_Animation>();
  anim.shoot_left = frames("shoot_left");
  anim.shoot_middle = frames("shoot_middle");
  anim.shoot_right = frames("shoot_right");
  anim.shoot_idle_1 = frames("shoot_idle_1");
  anim.shoot_idle_2 = frames("shoot_idle_2");
  anim.shoot_begin = frames("shoot_begin");
  anim.shoot_win = frames("shoot_win");
  anim.shoot_faild = frames("shoot_faild");
  anim.shoot_fivebattle = frames("shoot_fivebattle");
  anim.Ani_Play_Speed = 0.08f;
  anim.clip_begin = sound(engine, "clip_begin");
  anim.clip_faild = sound(engine, "clip_faild");
  anim.clip_left = sound(engine, "clip_left");
  anim.clip_middle = sound(engine, "clip_middle");
  anim.clip_right = sound(engine, "clip_right");
  anim.clip_win = sound(engine, "clip_win");
  anim.clip_idle1 = sound(engine, "clip_idle1");
  anim.clip_idle2 = sound(engine, "clip_idle2");
  anim.clip_5hit = sound(engine, "clip_5hit");
  return pup;
}

}  // namespace scenes
