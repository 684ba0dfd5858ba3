#include "engine/audio/audio_clip.h"

#include <SDL_mixer.h>

namespace engine {

AudioClip::AudioClip(std::string name, Mix_Chunk* chunk, float length)
    : name_(std::move(name)), chunk_(chunk), length_(length) {}

AudioClip::AudioClip(std::string name, Mix_Music* music, float length)
    : name_(std::move(name)), music_(music), length_(length) {}

AudioClip::~AudioClip() {
  if (chunk_ != nullptr) Mix_FreeChunk(chunk_);
  if (music_ != nullptr) Mix_FreeMusic(music_);
}

}  // namespace engine
