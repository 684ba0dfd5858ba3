/*
 * Keeps one source's playback state and passes changes on to the audio system, which it joins in
 * awake and leaves on destruction. The position is counted from the seconds given to advance, not
 * read back from the mixer. While there is no system, calls change only the source's own state.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"

namespace engine {

AudioSource::~AudioSource() { leaveSystem(); }

void AudioSource::awake() { AudioSystem::of(engine()).attach(*this); }

void AudioSource::start() {
  // Settings are filled in after the source is added, so "on awake" means its first frame.
  if (playOnAwake_ && clip_ && !everPlayed_) play();
}

void AudioSource::onDestroy() { leaveSystem(); }

void AudioSource::leaveSystem() {
  state_ = State::stopped;
  if (system_ != nullptr) system_->detach(*this);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
  // Stopped while the old clip is still held; setting the same clip again leaves it playing.
  if (clip_ != clip) stop();
  clip_ = std::move(clip);
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (system_ != nullptr) system_->applyVolume(*this);
}

void AudioSource::setMute(bool mute) {
  mute_ = mute;
  if (system_ != nullptr) system_->applyVolume(*this);
}

void AudioSource::setSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::play() {
  // Set even without a clip, so any earlier play() keeps start() from playing again.
  everPlayed_ = true;
  if (!clip_) return;
  position_ = 0;
  state_ = State::playing;
  if (system_ != nullptr) system_->startPlayback(*this);
}

void AudioSource::pause() {
  if (state_ != State::playing) return;
  state_ = State::paused;
  if (system_ != nullptr) system_->pausePlayback(*this, true);
}

void AudioSource::unPause() {
  if (state_ != State::paused) return;
  state_ = State::playing;
  if (system_ != nullptr) system_->pausePlayback(*this, false);
}

void AudioSource::stop() {
  state_ = State::stopped;
  position_ = 0;
  if (system_ != nullptr) system_->stopPlayback(*this);
}

void AudioSource::advance(float seconds) {
  if (state_ != State::playing || !clip_) return;
  position_ += seconds;
  const float length = clip_->length();
  if (position_ < length) {
    // Either end may have moved since the last step, so a spatial source's volume is worked out
    // again.
    if (spatialBlend_ > 0 && system_ != nullptr) system_->applyVolume(*this);
    return;
  }
  if (loop_ && length > 0) {
    // Keeps the overshoot: a 2.5 s clip reaching 2.6 s goes on from 0.1 s.
    position_ = std::fmod(position_, length);
  } else {
    stop();
    // After stop(), which resets the position to 0.
    position_ = length;
  }
}

float AudioSource::gain() const {
  if (mute_) return 0;
  if (spatialBlend_ <= 0 || system_ == nullptr) return volume_;
  const Vec3 offset = transform().position() - system_->listenerPosition();
  // Beyond the maximum distance the sound fades no further.
  const float distance = std::clamp(offset.length(), 0.0f, std::max(maxDistance_, minDistance_));
  float attenuation = 1;
  if (rolloff_ == AudioRolloffMode::logarithmic) {
    attenuation = distance > minDistance_ && distance > 0 ? minDistance_ / distance : 1.0f;
  } else if (maxDistance_ > minDistance_) {
    attenuation = 1 - std::clamp((distance - minDistance_) / (maxDistance_ - minDistance_), 0.0f, 1.0f);
  }
  // Blends flat and distance-based volume. Volume 0.8, blend 0.5 and attenuation 0.25 give 0.8 *
  // (0.5 + 0.125) = 0.5.
  return volume_ * (1 - spatialBlend_ + spatialBlend_ * attenuation);
}

}  // namespace engine
