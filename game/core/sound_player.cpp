#include "game/core/sound_player.h"

#include "engine/core/engine.h"

namespace core {

SoundPlayer* findSoundPlayer(engine::Engine& engine) { return engine.scenes().behaviourOfType<SoundPlayer>(); }

}  // namespace core
