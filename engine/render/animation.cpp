/*
 * Keeps an object's clips by name and lets one ClipPlayer run them, so starting a clip replaces
 * the one playing. Each update advances the player by the frame time scaled by speed.
 */
#include "engine/render/animation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

void Animation::addClip(AnimationClip clip) {
  for (auto& c : clips_) {
    if (c->name == clip.name) {
      // The player shares ownership of its clip, so a replaced clip that is playing carries on
      // until the next play.
      c = std::make_shared<const AnimationClip>(std::move(clip));
      return;
    }
  }
  clips_.push_back(std::make_shared<const AnimationClip>(std::move(clip)));
}

bool Animation::hasClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c->name == name) return true;
  return false;
}

bool Animation::play(std::string_view name) {
  for (const auto& c : clips_) {
    if (name.empty() || c->name == name) {
      player_.start(c, gameObject());
      return true;
    }
  }
  log::error("no animation clip '" + std::string(name) + "' on '" + gameObject().name() + "'");
  return false;
}

void Animation::stop() { player_.stop(); }

bool Animation::isPlaying(std::string_view name) const {
  if (!player_.playing()) return false;
  return name.empty() || player_.clip()->name == name;
}

void Animation::start() {
  // A clip already started by other code is not interrupted.
  if (playAutomatically && !clips_.empty() && !player_.playing()) play();
}

void Animation::update() { player_.advance(engine().time().deltaTime() * speed, gameObject()); }

}  // namespace engine
