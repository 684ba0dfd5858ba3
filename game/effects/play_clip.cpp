/*
 * The sound player is looked up anew for each clip, so callers need not hold one.
 */
#include "game/effects/play_clip.h"

#include "engine/core/engine.h"
#include "game/core/sound_player.h"

namespace effects {

void playClip(engine::Engine& engine, const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  if (core::SoundPlayer* player = core::findSoundPlayer(engine)) player->PlaySound(clip);
}

}  // namespace effects
