#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSystem;

enum class AudioRolloffMode { logarithmic, linear };

// Plays one clip on its object. Playback time runs on the engine's unscaled clock, so
// isPlaying() and the end of a clip are the same with a sound card, the silent driver or
// --mute. Distance settings matter only with a spatial blend above 0 (the default 0 is a
// plain 2D sound); the Doppler level is kept but not applied.
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void setVolume(float volume);
  bool mute() const { return mute_; }
  void setMute(bool mute);
  bool playOnAwake() const { return playOnAwake_; }
  void setPlayOnAwake(bool play) { playOnAwake_ = play; }

  AudioRolloffMode rolloffMode() const { return rolloff_; }
  void setRolloffMode(AudioRolloffMode mode) { rolloff_ = mode; }
  float dopplerLevel() const { return doppler_; }
  void setDopplerLevel(float level) { doppler_ = level; }
  float minDistance() const { return minDistance_; }
  void setMinDistance(float d) { minDistance_ = d; }
  float maxDistance() const { return maxDistance_; }
  void setMaxDistance(float d) { maxDistance_ = d; }
  float spatialBlend() const { return spatialBlend_; }  // 0 = 2D, 1 = fully by distance
  void setSpatialBlend(float blend);

  void play();  // from the start
  void pause();
  void unPause();  // on from where it was paused
  void stop();
  bool isPlaying() const { return state_ == State::playing; }
  bool isPaused() const { return state_ == State::paused; }
  float time() const { return position_; }  // seconds into the clip

  void awake() override;
  void start() override;
  void onDestroy() override;

 private:
  friend class AudioSystem;
  enum class State { stopped, playing, paused };
  void leaveSystem();
  void advance(float seconds);  // from AudioSystem, once a frame
  float gain() const;           // volume after mute and distance

  AudioSystem* system_ = nullptr;
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool everPlayed_ = false;
  AudioRolloffMode rolloff_ = AudioRolloffMode::logarithmic;
  float doppler_ = 1;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  float spatialBlend_ = 0;
  State state_ = State::stopped;
  float position_ = 0;
  int channel_ = -1;  // the mixer channel it owns, -1 for none (music has none)
};

}  // namespace engine
