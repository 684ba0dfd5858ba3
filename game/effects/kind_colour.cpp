/*
 * Walks the marked children of an effect and recolours the particle settings beside each marker.
 */
#include "game/effects/kind_colour.h"

#include "engine/core/game_object.h"
#include "engine/particles/particle_system.h"

namespace effects {

void paintKindColour(engine::GameObject& effect, engine::Color colour) {
  for (KindColoured* marked : effect.getBehavioursInChildren<KindColoured>(true)) {
    engine::ParticleSystem* particles = marked->gameObject().getBehaviour<engine::ParticleSystem>();
    if (particles == nullptr) continue;
    engine::ParticleSettings& s = particles->settings;
    // Only red, green and blue change; start and end keep their own alpha, so a fade from 1 to 0
    // survives the tint.
    s.startColor = {colour.r, colour.g, colour.b, s.startColor.a};
    s.endColor = {colour.r, colour.g, colour.b, s.endColor.a};
  }
}

}  // namespace effects
