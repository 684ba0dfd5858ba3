/*
 * Moods are written to the animator's integer and read back from it, so no second copy is kept
 * here. Calls from outside set a mood and restart idle1_time; update uses that one clock both to
 * end moods and to space the idle flourishes.
 */
#include "game/effects/monster_anim_mashine_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/effects/play_clip.h"

namespace effects {

namespace {
constexpr const char* kAnimTag = "anim_tag";
}

int MonsterAnimMashineController::animTag() const {
  engine::Animator* anim = monster_anim.get();
  return anim != nullptr ? anim->getInteger(kAnimTag) : kIdle;
}

void MonsterAnimMashineController::setAnimTag(int value) {
  if (engine::Animator* anim = monster_anim.get()) anim->setInteger(kAnimTag, value);
}

void MonsterAnimMashineController::scare() {
  setAnimTag(kScared);
  idle1_time = 0;
}

void MonsterAnimMashineController::happy() {
  playClip(engine(), Laugh);
  setAnimTag(kHappy);
  idle1_time = 0;
}

void MonsterAnimMashineController::dead() {
  playClip(engine(), Death);
  setAnimTag(kDead);
  idle1_time = 0;
}

// Taken this early so a mood set before the first frame is not lost.
void MonsterAnimMashineController::awake() { monster_anim = gameObject().getBehaviour<engine::Animator>(); }

void MonsterAnimMashineController::start() {
  idle1_time = 0;
  tagNum = 1;
  controller = engine().scenes().find("Controller");
  manager = HostRef(controller.get());
  if (!monster_anim) monster_anim = gameObject().getBehaviour<engine::Animator>();
}

void MonsterAnimMashineController::update() {
  // Death is final for update: it neither lapses to idle nor gives way to a flourish.
  if (animTag() == kDead) return;
  // The clock stops once the outcome is decided, so a mood set then stays instead of lapsing after
  // 2 s.
  if (ShooterHost* host = manager.get(); host != nullptr && host->outcomeDecided()) return;
  idle1_time += engine().time().deltaTime();
  // idle1_time is not reset when a mood ends, so flourishes come 10 s after the last change.
  if (animTag() != kIdle && idle1_time > 2) setAnimTag(kIdle);
  if (animTag() == kIdle && idle1_time > 10) {
    // tagNum names the next flourish and cycles 1, 2, 3, 1; the wobble has no sound.
    switch (tagNum) {
      case 1:
        playClip(engine(), Tongue);
        setAnimTag(kTongue);
        tagNum = 2;
        break;
      case 2:
        setAnimTag(kWobble);
        tagNum = 3;
        break;
      case 3:
        playClip(engine(), Impatient);
        setAnimTag(kImpatient);
        tagNum = 1;
        break;
      default: break;
    }
    // A flourish at 10 s lapses just after 12 s, and the next follows at about 20 s.
    idle1_time = 0;
  }
}

}  // namespace effects
