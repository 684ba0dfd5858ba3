#pragma once

#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// A loaded sound: a short clip decoded into memory, or a music track streamed from its file.
// Made by AudioSystem (by name, cached); shared by the sources that play it.
class AudioClip {
 public:
  enum class Kind { sound, music };

  AudioClip(std::string name, Mix_Chunk* chunk, float length);
  AudioClip(std::string name, Mix_Music* music, float length);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return music_ != nullptr ? Kind::music : Kind::sound; }
  float length() const { return length_; }  // seconds

  Mix_Chunk* chunk() const { return chunk_; }
  Mix_Music* music() const { return music_; }

 private:
  std::string name_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  float length_ = 0;
};

}  // namespace engine
