#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"

namespace engine {

class AudioSource;

// Sound output on SDL_mixer: opens the device, loads clips by name (cached) and keeps the
// audio sources' playback in step with the engine clock. Headless runs and --mute use SDL's
// silent dummy driver; so does a machine whose sound device cannot be opened (logged once).
class AudioSystem : public System {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The engine's audio system, made (with its options) if it has none yet.
  static AudioSystem& of(Engine& engine);

  bool deviceOpen() const { return open_; }
  const std::string& driver() const { return driver_; }

  // assets/sounds/<name> (decoded into memory when first played) and assets/music/<name>
  // (streamed). Null, with one warning per name, when there is no such clip or it cannot be read.
  std::shared_ptr<AudioClip> sound(std::string_view name);
  std::shared_ptr<AudioClip> music(std::string_view name);
  std::shared_ptr<AudioClip> load(const std::filesystem::path& file, AudioClip::Kind kind);

  // Where distances are measured from (the camera's place, normally).
  Vec3 listenerPosition() const { return listener_; }
  void setListenerPosition(Vec3 position) { listener_ = position; }

  void endFrame() override;

 private:
  friend class AudioSource;
  void openDevice(bool silent);
  std::shared_ptr<AudioClip> cached(std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& cache,
                                    std::string_view name, AudioClip::Kind kind);
  void attach(AudioSource& source);
  void detach(AudioSource& source);
  void startPlayback(AudioSource& source);
  void pausePlayback(AudioSource& source, bool paused);
  void stopPlayback(AudioSource& source);
  void applyVolume(AudioSource& source);
  bool ownsMusic(const AudioSource& source) const { return musicOwner_ == &source; }

  Engine& engine_;
  bool open_ = false;
  bool forcedDriver_ = false;
  std::string driver_;
  int frequency_ = 0;
  int bytesPerFrame_ = 0;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> sounds_;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> tracks_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioSource*> channelOwners_;
  AudioSource* musicOwner_ = nullptr;
  Vec3 listener_;
};

}  // namespace engine
