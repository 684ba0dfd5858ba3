#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_clip.h"

namespace engine {

// Clips played by name on this object (and its children by path); events call methods of this
// object's behaviours by name.
class Animation : public Behaviour {
 public:
  bool playAutomatically = true;  // the first clip plays when the behaviour starts
  float speed = 1;

  void addClip(AnimationClip clip);
  bool hasClip(std::string_view name) const;
  // Plays the named clip from its start (the first clip when no name). False, with one logged
  // error, for a clip it does not have.
  bool play(std::string_view name = {});
  void stop();
  // Playing at all, or playing that clip.
  bool isPlaying(std::string_view name = {}) const;

  void start() override;
  void update() override;

 private:
  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  ClipPlayer player_;
};

}  // namespace engine
