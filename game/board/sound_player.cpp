/*
 * Asks the scenes for the board's sound player on each call, keeping no result here.
 */
#include "game/board/sound_player.h"

#include "engine/core/engine.h"

namespace board {

SoundPlayer* findSoundPlayer(engine::Engine& engine) { return engine.scenes().behaviourOfType<SoundPlayer>(); }

}  // namespace board
