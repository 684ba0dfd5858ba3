#include "game/effects/score_tally.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/templates.h"
#include "engine/render/text_mesh.h"
#include "game/effects/fraction_script.h"

namespace effects {

void ScoreTally::add(engine::Engine& engine, const std::string& scorePopTemplate, engine::Vec3 at, int points) {
  engine::GameObject* up = shown_.get();
  const bool merging = up != nullptr && !up->isDestroyed();
  if (merging) {
    points += points_;
    engine::Destroy(*up);
  }
  engine::GameObject* text = engine.templates().instantiate(scorePopTemplate, at, nullptr);
  auto* pop = text != nullptr ? text->getBehaviour<FractionScript>() : nullptr;
  if (pop == nullptr) return;
  pop->setNumber(points);
  // The number it replaces was up already: the sum shows at once rather than blinking out
  // for the new one's wait.
  if (merging)
    if (auto* mesh = text->getBehaviour<engine::TextMesh>()) mesh->setText(std::to_string(points));
  shown_ = text->ref();
  points_ = points;
}

}  // namespace effects
