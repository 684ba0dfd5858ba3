#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "game/core/singleton.h"
#include "game/core/sound_player.h"

namespace engine {
class GameObject;
}

namespace audio {

// Plays every sound effect and the music of all scenes. Callers own their clips and pass one
// per call; the sound and music switches of Commondata are read at each call. Each sound gets
// a holder object "Audio: <clip>" under the manager. Nothing here ever reports a failure:
// a missing clip or a source that is already gone just means silence.
class AudioManager : public core::Singleton<AudioManager>, public core::SoundPlayer {
 public:
  struct ClipInfo {
    engine::Ref<engine::AudioSource> source;
    float defaultVolume = 1;
  };

  // With the sound switch on, the clip once at volume 1. Gives nothing back.
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) override;
  // Ends the current music; then, with the music switch on, loops the clip. Null otherwise.
  engine::Ref<engine::AudioSource> PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, float volume);
  void stopMusic();
  void PauseMusic();
  void UnpauseMusic();

  // These ignore the sound switch. The emitter is not where the sound plays: every sound sits
  // at the manager.
  engine::Ref<engine::AudioSource> Play(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Ref<engine::AudioSource> Play(const std::shared_ptr<engine::AudioClip>& clip, engine::GameObject* emitter,
                                        float volume);
  engine::Ref<engine::AudioSource> PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, engine::GameObject* emitter,
                                            float volume);
  void Stop(const engine::Ref<engine::AudioSource>& toStop);
  void PauseFX();
  void UnpauseFX();

  const std::vector<ClipInfo>& activeAudio() const { return _activeAudio; }
  const engine::Ref<engine::AudioSource>& activeMusic() const { return _activeMusic; }

  void awake() override;
  void update() override;

  static constexpr float kPruneInterval = 0.2f;  // seconds between passes over the list

 private:
  engine::Ref<engine::AudioSource> Play(const std::shared_ptr<engine::AudioClip>& clip, engine::GameObject& anchor,
                                        float volume, bool isLoop);
  static void SetSource(engine::AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip, float volume,
                        bool isLoop);
  void UpdateActiveAudio();

  std::vector<ClipInfo> _activeAudio;
  engine::Ref<engine::AudioSource> _activeMusic;
  float timeSet = 0;
};

}  // namespace audio
