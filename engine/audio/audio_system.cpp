/*
 * Opens an SDL_mixer device, loads clips, and ties a playing source either to the single music
 * stream or to a mixer channel. The tie is kept on both sides: musicOwner_ and channelOwners_
 * point to sources, and a source's channel_ points back, so the two must change together. A source
 * is attached first, startPlayback then claims its output and sets the volume, and stopPlayback
 * gives it back. The mixer makes the sound but does not drive the clock: endFrame advances the
 * sources, with or without an open device.
 */
#include "engine/audio/audio_system.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/wav_length.h"
#include "engine/log/log.h"

namespace engine {

namespace {

// The pool starts at 32 channels and doubles when all are busy: 64, 128, 256, and no further.
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 256;

// SDL counts subsystem users, so a failed open gives back the reference taken here and a second
// try with another driver starts afresh. After a success the reference is held until the
// destructor.
bool tryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // Every clip is mono and none is panned, so the mix is mono too: decoded clips take half the
  // memory, and SDL spreads the one channel over the speakers.
  if (Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 1, 1024, nullptr, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  // A copy of a process (fork) made while the device's thread holds its lock would wait on it
  // for ever; a program that forks mid-game plays with no device at all.
  if (engine.options().soundDevice) openDevice(engine.options().headless || engine.options().mute);
}

AudioSystem::~AudioSystem() {
  // Sources can outlive the system, so they are cut loose first and hold no pointer or channel
  // number into it.
  for (AudioSource* source : sources_) {
    source->system_ = nullptr;
    source->channel_ = -1;
    source->state_ = AudioSource::State::stopped;
  }
  // The caches let go of their clips before Mix_CloseAudio shuts the mixer they were loaded with.
  sources_.clear();
  sounds_.clear();
  tracks_.clear();
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // The hint holds for the whole process; left in place, it would make the next audio system
  // silent too.
  if (forcedDriver_) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

AudioSystem& AudioSystem::of(Engine& engine) {
  if (auto* audio = engine.findSystem<AudioSystem>()) return *audio;
  auto made = std::make_unique<AudioSystem>(engine);
  // The reference is taken before the move, which leaves the pointer null; the object itself stays
  // where it is on the heap.
  AudioSystem& audio = *made;
  engine.addSystem(std::move(made));
  return audio;
}

void AudioSystem::openDevice(bool silent) {
  static std::once_flag codecs;
  std::call_once(codecs, [] { Mix_Init(MIX_INIT_OGG); });
  auto forceDummy = [this] {
    // Override priority makes the hint win over an SDL_AUDIODRIVER environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    forcedDriver_ = true;
  };
  if (silent) forceDummy();
  open_ = tryOpen();
  if (!open_ && !silent) {
    // No usable sound card (SDL picks ALSA and fails): play on, silently.
    log::warning(std::string("No sound device (") + SDL_GetError() + "); playing without sound");
    forceDummy();
    open_ = tryOpen();
  }
  if (!open_) {
    log::error(std::string("Audio is unavailable: ") + Mix_GetError());
    return;
  }
  const char* name = SDL_GetCurrentAudioDriver();
  driver_ = name ? name : "";
  Uint16 format = 0;
  int channels = 0;
  // tryOpen lets the device choose another rate than 44100, so the real one is read back. For
  // 16-bit mono, bytesPerFrame_ is 16 / 8 * 1 = 2.
  Mix_QuerySpec(&frequency_, &format, &channels);
  bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
  // Sized by the count the mixer reports, so that a channel number is a valid index here.
  channelOwners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)), nullptr);
}

std::shared_ptr<AudioClip> AudioSystem::load(const std::filesystem::path& file, AudioClip::Kind kind) {
  if (!open_) return nullptr;
  const std::string name = file.stem().string();
  if (kind == AudioClip::Kind::music) {
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (music == nullptr) {
      log::warning("Could not read music track '" + file.string() + "': " + Mix_GetError());
      return nullptr;
    }
    // SDL_mixer gives a negative duration when it cannot tell; the clip then gets length 0.
    const double length = Mix_MusicDuration(music);
    return std::make_shared<AudioClip>(name, music, length > 0 ? static_cast<float>(length) : 0.0f);
  }
  if (const std::optional<float> seconds = wavSeconds(file))
    return std::make_shared<AudioClip>(name, file, *seconds);  // decoded when first played
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (chunk == nullptr) {
    log::warning("Could not read sound clip '" + file.string() + "': " + Mix_GetError());
    return nullptr;
  }
  // Mix_LoadWAV has converted the samples to the device's format, so the device's figures apply:
  // 88200 bytes / 2 / 44100 is 1 second.
  const float length =
      frequency_ > 0 && bytesPerFrame_ > 0
          ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame_) / static_cast<float>(frequency_)
          : 0.0f;
  return std::make_shared<AudioClip>(name, chunk, length);
}

std::shared_ptr<AudioClip> AudioSystem::cached(std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& cache,
                                               std::string_view name, AudioClip::Kind kind) {
  // An entry may hold null from a failed load. It counts as found, so a file added later under
  // that name is not picked up while the cache lives.
  if (auto found = cache.find(name); found != cache.end()) return found->second;
  std::shared_ptr<AudioClip> clip;
  if (auto file = assets::resolve(kind == AudioClip::Kind::music ? assets::Kind::music : assets::Kind::sound, name)) {
    clip = load(*file, kind);
  }
  cache.emplace(std::string(name), clip);  // a miss too, so it is reported once
  return clip;
}

std::shared_ptr<AudioClip> AudioSystem::sound(std::string_view name) {
  return cached(sounds_, name, AudioClip::Kind::sound);
}

std::shared_ptr<AudioClip> AudioSystem::music(std::string_view name) {
  return cached(tracks_, name, AudioClip::Kind::music);
}

void AudioSystem::attach(AudioSource& source) {
  // The list holds plain pointers, so a source has to detach before it is destroyed.
  source.system_ = this;
  sources_.push_back(&source);
}

void AudioSystem::detach(AudioSource& source) {
  // Stopping comes first: it clears musicOwner_ and the channel slot, which would otherwise keep
  // pointing to the source.
  stopPlayback(source);
  std::erase(sources_, &source);
  source.system_ = nullptr;
}

void AudioSystem::startPlayback(AudioSource& source) {
  // A restart releases the old output first, so a source never holds two channels.
  stopPlayback(source);
  const AudioClip* clip = source.clip_.get();
  if (!open_ || clip == nullptr) return;
  if (clip->kind() == AudioClip::Kind::music) {
    // Mix_PlayMusic counts plays, so 1 is once, while Mix_PlayChannel below counts extra repeats,
    // so 0 is once; -1 loops in both. Taking over musicOwner_ also means that a later stop or
    // pause by the former owner leaves this track alone.
    if (Mix_PlayMusic(clip->music(), source.loop_ ? -1 : 1) == 0) musicOwner_ = &source;
    else log::warning("Could not play music '" + clip->name() + "': " + Mix_GetError());
  } else {
    Mix_Chunk* chunk = clip->chunk();
    if (chunk == nullptr) return;  // undecodable (logged once): silent, its clock still runs
    int channel = Mix_PlayChannel(-1, chunk, source.loop_ ? -1 : 0);
    if (channel < 0 && channelOwners_.size() < static_cast<std::size_t>(kMostChannels)) {
      channelOwners_.resize(static_cast<std::size_t>(
          Mix_AllocateChannels(static_cast<int>(std::min<std::size_t>(channelOwners_.size() * 2, kMostChannels)))));
      channel = Mix_PlayChannel(-1, chunk, source.loop_ ? -1 : 0);
    }
    if (channel < 0) return;  // every channel busy: this one stays silent, its clock still runs
    // Slots are not cleared when a sound runs out, so the free channel may still name its last
    // user. That source must forget the number, or its next stopPlayback would halt the new sound.
    AudioSource*& owner = channelOwners_[static_cast<std::size_t>(channel)];
    if (owner != nullptr && owner != &source) owner->channel_ = -1;  // its sound had ended
    owner = &source;
    source.channel_ = channel;
  }
  // A mixer channel keeps the volume of its previous sound, so it is set anew after each claim.
  applyVolume(source);
}

void AudioSystem::pausePlayback(AudioSource& source, bool paused) {
  if (!open_) return;
  if (ownsMusic(source)) {
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else if (source.channel_ >= 0) {
    paused ? Mix_Pause(source.channel_) : Mix_Resume(source.channel_);
  }
}

// Harmless to repeat: once the ties are cleared, a second call finds nothing to do.
void AudioSystem::stopPlayback(AudioSource& source) {
  if (ownsMusic(source)) {
    if (open_) Mix_HaltMusic();
    musicOwner_ = nullptr;
  }
  if (source.channel_ >= 0) {
    if (open_) Mix_HaltChannel(source.channel_);
    channelOwners_[static_cast<std::size_t>(source.channel_)] = nullptr;
    source.channel_ = -1;
  }
}

void AudioSystem::applyVolume(AudioSource& source) {
  if (!open_) return;
  // MIX_MAX_VOLUME is 128, so a gain of 0.5 gives 64.
  const int volume = static_cast<int>(std::lround(source.gain() * MIX_MAX_VOLUME));
  if (ownsMusic(source)) Mix_VolumeMusic(volume);
  else if (source.channel_ >= 0) Mix_Volume(source.channel_, volume);
}

void AudioSystem::endFrame() {
  // Audio keeps its own pace when the game is paused with a time scale of 0.
  const float dt = engine_.time().unscaledDeltaTime();
  for (std::size_t i = 0; i < sources_.size(); ++i) sources_[i]->advance(dt);
}

}  // namespace engine
