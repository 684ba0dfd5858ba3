#include "game/core/sound_player.h"

#include "engine/core/engine.h"

namespace core {

SoundPlayer* findSoundPlayer(engine::Engine& engine) {
  engine::RunContext::Entry& entry = engine.runContext().entry<SoundPlayer>();
  if (auto* kept = dynamic_cast<SoundPlayer*>(entry.instance.get())) return kept;
  // Looked for once per run (and again only after the player found is gone).
  SoundPlayer* found = engine.scenes().behaviourOfType<SoundPlayer>();
  entry.instance = dynamic_cast<engine::Behaviour*>(found);
  return found;
}

}  // namespace core
