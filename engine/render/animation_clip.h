#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/render/sprite.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

// What a track changes on its target. Colour and alpha go to the target's sprite renderer, world
// text or UI graphic, whichever it has.
enum class AnimatedProperty { LocalPosition, LocalScale, LocalRotation, Color, Alpha, Sprite, Active };

struct Keyframe {
  float time = 0;
  Color value;  // x, y, z (and w) for vectors; r, g, b, a for colours; r alone for numbers
};

// One property of one object, by path from the animated object ("" is the object itself).
struct AnimationTrack {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPosition;
  std::vector<Keyframe> keys;                     // linear between keys; Active steps (on when r > 0.5)
  std::vector<std::pair<float, Sprite>> sprites;  // for Sprite: each shows from its time on
};

// A call by name to the animated object's behaviours when playback passes its time.
struct AnimationEvent {
  float time = 0;
  std::string functionName;
  MessageArg argument;
};

// Keyframed changes over time, with events. Built in code by the scenes:
//   AnimationClip("pop").scale("", {{0, 1, 1}, {0.2f, 1.2f, 1.2f}}).event(0.2f, "completeAnimation");
class AnimationClip {
 public:
  AnimationClip() = default;
  explicit AnimationClip(std::string clipName, WrapMode wrap = WrapMode::Once)
      : name(std::move(clipName)), wrapMode(wrap) {}

  std::string name;
  WrapMode wrapMode = WrapMode::Once;
  float length = 0;  // grows with the keys and events added; may be set longer
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;

  AnimationClip& position(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& rotation(std::string path, std::vector<std::pair<float, float>> keys);
  AnimationClip& alpha(std::string path, std::vector<std::pair<float, float>> keys);
  AnimationClip& color(std::string path, std::vector<std::pair<float, Color>> keys);
  AnimationClip& active(std::string path, std::vector<std::pair<float, bool>> keys);
  // A frame sequence at framesPerSecond, on the target's sprite renderer or UI image.
  AnimationClip& sprites(std::string path, const std::vector<Sprite>& frames, float framesPerSecond);
  AnimationClip& event(float time, std::string functionName, MessageArg argument = {});

  // Sets every track's value at `time` (seconds into the clip, already wrapped) on `root`.
  void sample(GameObject& root, float time) const;
  // The clip's local time for a playing time, by wrap mode.
  float wrap(float playingTime) const;

 private:
  void grow(float t) { length = std::max(length, t); }
};

// Plays one clip on an object: advances time, samples the tracks and fires the events passed.
class ClipPlayer {
 public:
  void start(std::shared_ptr<const AnimationClip> clip, GameObject& root);
  void stop() { clip_.reset(); }
  // Returns false once a clip that does not loop has ended (it stays at its last frame).
  bool advance(float dt, GameObject& root);
  bool playing() const { return clip_ != nullptr; }
  const AnimationClip* clip() const { return clip_.get(); }
  float time() const { return time_; }
  float normalizedTime() const;

 private:
  void fireEvents(float from, float to, bool includeFrom, GameObject& root);
  std::shared_ptr<const AnimationClip> clip_;
  float time_ = 0;
  bool firstStep_ = false;
};

}  // namespace engine
