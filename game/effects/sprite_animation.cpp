/*
 * Plays one of nine frame sequences at a time, chosen by flags that enter() keeps to one raised.
 * The Shoot_ methods pick the sequence, and update() hands it to stepState() once per
 * Ani_Play_Speed seconds. Two of the steps also drive the board through bullemanage: one in the
 * opening loads a bubble, one in a throw fires it. A finished sequence falls back to a random
 * idle, except the five-battle one, which restarts itself.
 */
#include "game/effects/sprite_animation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/effects/play_clip.h"

namespace effects {

void Sprite_Animation::enter(bool& flag, int& counter) {
  // flag refers to one of these fields, so the clearing has to come before it is raised.
  _left = _middle = _right = _idle_1 = _idle_2 = _begin = _win = _faild = _fivebattle = false;
  flag = true;
  counter = 0;
}

void Sprite_Animation::setFiveBattleShown(bool shown) {
  if (ShooterHost* host = bullemanage.get())
    if (engine::GameObject* glow = host->fiveBattleEffect()) glow->setActive(shown);
}

void Sprite_Animation::Shoot_left() {
  // A throw now would clear _begin and cut the opening off before the step that loads the shooter.
  if (_begin) return;
  enter(_left, _now_shoot_ain_left);
  setFiveBattleShown(false);
  playClip(engine(), clip_left);
}

void Sprite_Animation::Shoot_middle() {
  if (_begin) return;
  enter(_middle, _now_shoot_ani_middle);
  setFiveBattleShown(false);
  playClip(engine(), clip_middle);
}

void Sprite_Animation::Shoot_right() {
  if (_begin) return;
  enter(_right, _now_shoot_ani_right);
  setFiveBattleShown(false);
  playClip(engine(), clip_right);
}

void Sprite_Animation::Shoot_begin() {
  enter(_begin, _now_shoot_ani_begin);
  playClip(engine(), clip_begin);
}

void Sprite_Animation::Shoot_win() {
  enter(_win, _now_shoot_ani_win);
  setFiveBattleShown(false);
  playClip(engine(), clip_win);
}

void Sprite_Animation::Shoot_faild() {
  enter(_faild, _now_shoot_ani_faild);
  setFiveBattleShown(false);
  playClip(engine(), clip_faild);
}

void Sprite_Animation::Shoot_fivebattle() {
  enter(_fivebattle, _now_shoot_ani_fivebattle);
  setFiveBattleShown(true);
}

void Sprite_Animation::Shoot_idle_1() { enter(_idle_1, _now_shoot_ani_idle_1); }

void Sprite_Animation::Shoot_idle_2() { enter(_idle_2, _now_shoot_ani_idle_2); }

void Sprite_Animation::fiveShootSound() { playClip(engine(), clip_5hit); }

void Sprite_Animation::Range_idle() {
  setFiveBattleShown(false);
  // The upper bound is exclusive, so this draws 1 or 2 and the two idles are equally likely.
  if (engine().random().range(1, 3) == 1) Shoot_idle_1();
  else Shoot_idle_2();
}

void Sprite_Animation::start() {
  // Shoot_begin() leaves the glow alone, so it can run before bullemanage is set.
  Shoot_begin();
  Ani_Play_Time = 0;
  controller = engine().scenes().find("Controller");
  bullemanage = HostRef(controller.get());
}

void Sprite_Animation::update() {
  Ani_Play_Time += engine().time().deltaTime();
  if (Ani_Play_Time < Ani_Play_Speed) return;
  // Overshoot is dropped, so a slow frame advances one step, not several.
  Ani_Play_Time = 0;
  // Each flag is read afresh: a throw that ends hands over to an idle state that steps in the
  // same tick, since idle comes later in this order.
  if (_left) stepState(shoot_left, _now_shoot_ain_left, Ending::shot);
  if (_middle) stepState(shoot_middle, _now_shoot_ani_middle, Ending::shot);
  if (_right) stepState(shoot_right, _now_shoot_ani_right, Ending::shot);
  if (_idle_1) stepState(shoot_idle_1, _now_shoot_ani_idle_1, Ending::idle);
  if (_idle_2) stepState(shoot_idle_2, _now_shoot_ani_idle_2, Ending::idle);
  if (_begin) stepState(shoot_begin, _now_shoot_ani_begin, Ending::opening);
  if (_win) stepState(shoot_win, _now_shoot_ani_win, Ending::idle);
  if (_faild) stepState(shoot_faild, _now_shoot_ani_faild, Ending::idle);
  if (_fivebattle) stepState(shoot_fivebattle, _now_shoot_ani_fivebattle, Ending::loop);
}

void Sprite_Animation::stepState(const std::vector<engine::Sprite>& frames, int& counter, Ending ending) {
  // c counts the steps already finished: 3 on the fourth step, 18 on the nineteenth. The cue comes
  // before the length check, so a throw of exactly 4 frames still fires on its last step, while
  // one of 3 would end without firing.
  const int c = counter++;
  if (ending == Ending::shot && c == 3) {
    if (ShooterHost* host = bullemanage.get()) host->StartFire();
  } else if (ending == Ending::opening && c == 18) {
    if (ShooterHost* host = bullemanage.get()) host->LoadShooterBubble();
  }
  // An empty or short sequence ends here rather than showing a frame it does not have.
  if (counter >= static_cast<int>(frames.size())) {
    if (ending == Ending::shot) counter = 0;
    if (ending == Ending::loop) Shoot_fivebattle();
    else Range_idle();
    return;
  }
  if (auto* renderer = gameObject().getBehaviour<engine::SpriteRenderer>())
    renderer->setSprite(frames[static_cast<std::size_t>(counter)]);
}

}  // namespace effects
