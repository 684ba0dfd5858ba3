/*
 * Holds a sound as decoded samples, a file still to decode or a music handle, and frees whichever
 * mixer handles it owns when destroyed.
 */
#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/log/log.h"

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::AudioClip(std::string name, std::filesystem::path file, float length)
    : name_(std::move(name)), file_(std::move(file)), length_(length) {}

AudioClip::AudioClip(std::string name, Mix_Music* music, float length)
    : name_(std::move(name)), music_(music), length_(length) {}

AudioClip::~AudioClip() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  if (music_ != nullptr) Mix_FreeMusic(music_);
}

// A failure is remembered, so a broken file is neither read nor logged again. Music has no file
// here and gives null.
Mix_Chunk* AudioClip::chunk() const {
  if (chunk_ != nullptr || failed_ || file_.empty()) return chunk_;
  chunk_ = Mix_LoadWAV(file_.c_str());
  if (chunk_ == nullptr) {
    failed_ = true;
    log::warning("Could not read sound clip '" + file_.string() + "': " + Mix_GetError());
  }
  return chunk_;
}

}  // namespace engine
