/*
 * A ping-pong rotation tween is set up once and then only resumed and paused. A repeating
 * "playEffect" call resumes it, and a routine started by the same call pauses it again.
 */
#include "game/effects/level_effect.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "engine/tween/ui_tweener.h"

namespace effects {

void LevelEffect::awake() {
  on("playEffect", [this] {
    if (engine::TweenRotation* swing = comp.get()) swing->resume();
    startRoutine(unActive());
  });
}

void LevelEffect::start() {
  auto* swing = gameObject().getBehaviour<engine::TweenRotation>();
  if (swing == nullptr) swing = &gameObject().addBehaviour<engine::TweenRotation>();
  swing->to = rot.z;
  swing->from = -rot.z;
  swing->duration = EffectDuration;
  swing->style = engine::TweenStyle::pingPong;
  swing->playForward();
  // Held still until the first "playEffect", which comes after the random delay.
  swing->pause();
  comp = swing;
  const float first = engine().random().range(minstartDuration, maxstartDuration);
  // The period covers the swing and the rest: 4 + 2 * 2 = 8 s by default.
  invokeRepeating("playEffect", first, repeatRate + 2 * EffectDuration);
}

engine::Routine LevelEffect::unActive() {
  // Two legs, so the pause falls about where the swing began.
  co_await engine::Wait(2 * EffectDuration);
  if (engine::TweenRotation* swing = comp.get()) swing->pause();
}

}  // namespace effects
