#pragma once

#include <filesystem>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// A loaded sound: a short clip decoded into memory, or a music track streamed from its file.
// Made by AudioSystem (by name, cached); shared by the sources that play it. A clip made from a
// file is decoded when it first plays, so a scene's many sounds cost memory only once heard.
class AudioClip {
 public:
  enum class Kind { sound, music };

  AudioClip(std::string name, Mix_Chunk* chunk, float length);
  AudioClip(std::string name, std::filesystem::path file, float length);
  AudioClip(std::string name, Mix_Music* music, float length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return music_ != nullptr ? Kind::music : Kind::sound; }
  float length() const { return length_; }  // seconds

  // The decoded samples, decoding them now if they are not yet; null (logged once) when the
  // file cannot be decoded. Needs the mixer open.
  Mix_Chunk* chunk() const;
  bool decoded() const { return chunk_ != nullptr; }
  Mix_Music* music() const { return music_; }

 private:
  std::string name_;
  std::filesystem::path file_;  // still to decode, when not empty
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool failed_ = false;
  Mix_Music* music_ = nullptr;
  float length_ = 0;
};

}  // namespace engine
