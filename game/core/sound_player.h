#pragma once

#include <memory>

namespace engine {
class AudioClip;
class Engine;
}  // namespace engine

namespace core {

// The audio manager as the board sees it. The manager derives from this beside its behaviour
// base; the board finds it among the scenes' behaviours and skips the sound when there is none.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) = 0;
};

// The run's sound player: the first active SoundPlayer behaviour in the active or the
// persistent scene, kept in the engine's run context once found; null when there is none.
SoundPlayer* findSoundPlayer(engine::Engine& engine);

}  // namespace core
