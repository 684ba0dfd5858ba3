#pragma once

#include <memory>

namespace engine {
class AudioClip;
class Engine;
}  // namespace engine

namespace effects {

// Plays a clip through the audio manager; no manager or no clip means silence.
void playClip(engine::Engine& engine, const std::shared_ptr<engine::AudioClip>& clip);

}  // namespace effects
