#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "game/core/sound_player.h"
#include "game/effects/shooter_host.h"

namespace effects::fakes {

// A board controller that counts what the effects ask of it.
class FakeController : public engine::Behaviour, public ShooterHost {
 public:
  int fires = 0;
  int loads = 0;
  bool decided = false;
  int target = 0;
  // Null unless a test provides an object, and handed out as it is, so effects under test meet a
  // missing glow by default.
  engine::GameObject* glow = nullptr;
  std::vector<int> starsLit;

  void StartFire() override { ++fires; }
  void LoadShooterBubble() override { ++loads; }
  engine::GameObject* fiveBattleEffect() override { return glow; }
  bool outcomeDecided() const override { return decided; }
  int targetCurrentNumber() const override { return target; }
  void setStarImage(int tag, bool var) override {
    // Only switching a star on is recorded; switching one off leaves the list unchanged.
    if (var) starsLit.push_back(tag);
  }
};

// An audio manager that records the clips asked for.
class FakeSound : public engine::Behaviour, public core::SoundPlayer {
 public:
  std::vector<std::string> played;
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip) override {
    // A null clip is stored as an empty name, so the request still counts and is not dereferenced.
    played.push_back(clip ? clip->name() : "");
  }
};

inline std::shared_ptr<engine::AudioClip> clip(const std::string& name) {
  // The chunk pointer is null, so the clip carries a name to compare but no sound data.
  return std::make_shared<engine::AudioClip>(name, static_cast<Mix_Chunk*>(nullptr), 0.5f);
}

// Tiny distinct pictures named "<name>/00", "<name>/01", ...
inline std::vector<engine::Sprite> frames(const std::string& name, int count) {
  std::vector<engine::Sprite> out;
  for (int i = 0; i < count; ++i) {
    // Numbers below ten get a leading zero, so 7 becomes "/07" and 12 becomes "/12", and up to 100
    // frames sort by name in playing order.
    std::string frameName = name + "/" + (i < 10 ? "0" : "") + std::to_string(i);
    out.emplace_back(engine::Picture::fromSurface(
        frameName, engine::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32))));
  }
  return out;
}

}  // namespace effects::fakes
