/*
 * Each sound gets a holder object of its own under the manager, made by the private Play, which
 * starts the source and adds it to _activeAudio. One-shots are destroyed on a timer, while loops
 * stay until Stop or stopMusic ends them. The references read null once their source is gone, so
 * the methods test them before use, and update() sweeps dead entries out at intervals. Music is in
 * the same list, and the FX methods tell it apart by comparing with _activeMusic.
 */
#include "game/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace audio {

using engine::AudioSource;
using engine::Ref;

void AudioManager::awake() {
  transform().setPosition({0, 0, 0});
  _activeAudio.clear();
}

// The switch gates only the start; nothing in this class ends a running sound when the switch
// changes.
void AudioManager::PlaySound(const std::shared_ptr<engine::AudioClip>& clip) {
  if (core::Commondata.game_sound == core::G.open) Play(clip, gameObject(), 1, false);
}

// The old music ends before the switch is read, so a call with music off still silences it. A null
// clip also leaves no music.
Ref<AudioSource> AudioManager::PlayMusic(const std::shared_ptr<engine::AudioClip>& clip, float volume) {
  stopMusic();
  if (core::Commondata.game_music != core::G.open) return nullptr;
  _activeMusic = Play(clip, gameObject(), volume, true);
  return _activeMusic;
}

void AudioManager::stopMusic() {
  if (AudioSource* music = _activeMusic.get()) {
    music->stop();  // now, not at the end of the frame when the holder goes
    engine::Destroy(music->gameObject());
  }
  // Cleared by hand, since the destroyed source would still read as alive until the frame ends.
  _activeMusic.reset();
}

void AudioManager::PauseMusic() {
  if (AudioSource* music = _activeMusic.get()) music->pause();
}

void AudioManager::UnpauseMusic() {
  if (AudioSource* music = _activeMusic.get(); music != nullptr && !music->isPlaying()) music->unPause();
}

Ref<AudioSource> AudioManager::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  return Play(clip, gameObject(), 1, false);
}

Ref<AudioSource> AudioManager::Play(const std::shared_ptr<engine::AudioClip>& clip, engine::GameObject*, float volume) {
  return Play(clip, gameObject(), volume, false);
}

Ref<AudioSource> AudioManager::PlayLoop(const std::shared_ptr<engine::AudioClip>& clip, engine::GameObject*,
                                        float volume) {
  return Play(clip, gameObject(), volume, true);
}

// Acts only on sources still in the list. The entry itself stays until the next sweep finds it
// dead.
void AudioManager::Stop(const Ref<AudioSource>& toStop) {
  if (!toStop) return;
  const auto found = std::find_if(_activeAudio.begin(), _activeAudio.end(),
                                  [&](const ClipInfo& info) { return info.source == toStop; });
  if (found == _activeAudio.end()) return;
  toStop->stop();
  engine::Destroy(toStop->gameObject());
}

void AudioManager::PauseFX() {
  for (const ClipInfo& info : _activeAudio) {
    AudioSource* source = info.source.get();
    if (source == nullptr || info.source == _activeMusic) continue;
    source->pause();
  }
}

void AudioManager::UnpauseFX() {
  for (const ClipInfo& info : _activeAudio) {
    AudioSource* source = info.source.get();
    if (source == nullptr || info.source == _activeMusic) continue;
    if (!source->isPlaying()) source->unPause();
  }
}

void AudioManager::update() {
  timeSet += engine().time().deltaTime();
  if (timeSet < kPruneInterval) return;
  // Back to zero, not reduced by the interval: with frames of 0.15 s the sweep runs at 0.30 s and
  // the extra 0.10 s is dropped.
  timeSet = 0;
  UpdateActiveAudio();
}

void AudioManager::UpdateActiveAudio() {
  // In place, one sweep: no scratch list, and dead handles all read alike, so matching them one
  // by one would be meaningless anyway.
  std::erase_if(_activeAudio, [](const ClipInfo& info) { return !info.source; });
}

Ref<AudioSource> AudioManager::Play(const std::shared_ptr<engine::AudioClip>& clip, engine::GameObject& anchor,
                                    float volume, bool isLoop) {
  if (!clip) return nullptr;  // a clip the scene never got: silence
  engine::GameObject& holder = anchor.scene().createObject("Audio: " + clip->name());
  holder.transform().setPosition(anchor.transform().position());
  holder.transform().setParent(&anchor.transform());
  auto& source = holder.addBehaviour<AudioSource>();
  SetSource(source, clip, volume, isLoop);
  source.play();
  // A loop gets no timer, so its caller must keep the returned reference to be able to Stop it.
  if (!isLoop) engine::Destroy(holder, clip->length());
  _activeAudio.push_back({Ref<AudioSource>(&source), volume});
  return Ref<AudioSource>(&source);
}

void AudioManager::SetSource(AudioSource& source, const std::shared_ptr<engine::AudioClip>& clip, float volume,
                             bool isLoop) {
  // Play starts the source itself, once every setting is in place.
  source.setPlayOnAwake(false);
  source.setRolloffMode(engine::AudioRolloffMode::logarithmic);
  source.setDopplerLevel(0.2f);
  source.setMinDistance(150);
  source.setMaxDistance(1500);
  source.setClip(clip);
  source.setLoop(isLoop);
  source.setVolume(volume);
}

}  // namespace audio
