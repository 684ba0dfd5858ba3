/*
 * Counts frame time until just past 0.1 s, then once writes the number and starts the rise, whose
 * end sends "complete" and destroys the object.
 */
#include "game/effects/fraction_script.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"

namespace effects {

void FractionScript::awake() {
  on("complete", [this] { engine::Destroy(gameObject()); });
}

void FractionScript::start() { t_mesh = gameObject().getBehaviour<engine::TextMesh>(); }

void FractionScript::update() {
  time += engine().time().deltaTime();
  if (time <= 0.1f || !is_can) return;
  // Latches the step, so a number set later is no longer shown.
  is_can = false;
  if (engine::TextMesh* mesh = t_mesh.get()) mesh->setText(std::to_string(fraction_num));
  const float top = transform().position().y + 80;
  engine().tweens().moveTo(gameObject(), {.y = top, .time = 0.5f, .easetype = "linear", .oncomplete = "complete"});
}

}  // namespace effects
