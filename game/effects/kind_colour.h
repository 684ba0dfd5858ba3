#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace engine {
class GameObject;
}

namespace effects {

// Marks an emitter of a burst that is drawn in the popped bubble's own colour; the rest of the
// burst (white sparks) keeps its own.
class KindColoured : public engine::Behaviour {};

// Tints every marked emitter under `effect` to `colour`, keeping each one's fade.
void paintKindColour(engine::GameObject& effect, engine::Color colour);

}  // namespace effects
