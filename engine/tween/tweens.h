#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/easing.h"
#include "engine/tween/tween_settings.h"

namespace engine {

class Time;
using TweenId = std::uint64_t;

// Every running tween. Updated once per frame after routines; a tween whose object is gone
// just ends.
class Tweens {
 public:
  explicit Tweens(const Time& time) : time_(time) {}

  TweenId moveTo(GameObject& object, TweenSettings settings);
  TweenId moveBy(GameObject& object, TweenSettings settings);
  TweenId moveFrom(GameObject& object, TweenSettings settings);
  TweenId scaleTo(GameObject& object, TweenSettings settings);
  TweenId scaleBy(GameObject& object, TweenSettings settings);
  TweenId rotateTo(GameObject& object, TweenSettings settings);
  TweenId rotateBy(GameObject& object, TweenSettings settings);
  // The simpler mover: straight line, linear easing, no settings beyond the essentials.
  TweenId moveLinear(GameObject& object, Vec3 target, float time, bool islocal = false,
                     std::string_view oncomplete = {});

  void stop(GameObject& object);  // every tween of the object, no callbacks
  void stop(TweenId id);
  void stopByName(GameObject& object, std::string_view name);
  void pause(GameObject& object);
  void resume(GameObject& object);
  std::size_t count(const GameObject& object) const;
  std::size_t count() const;
  bool isRunning(TweenId id) const;

  // The tween phase of a frame.
  void update();

 private:
  enum class Kind { move, scale, rotate };
  struct Tween {
    TweenId id = 0;
    Kind kind = Kind::move;
    Ref<GameObject> target;
    TweenSettings settings;
    EaseFunction ease = nullptr;
    bool started = false;
    bool paused = false;
    bool reversed = false;   // ping-pong on its way back
    bool relative = false;   // "by" tweens: resolved to an end at start
    bool fromTween = false;  // moveFrom: jump to the given place, go back to the current one
    double elapsed = 0;      // includes the delay
    float duration = 0;
    Vec3 from{}, to{};         // values of the tweened property (rotation in .z)
    std::vector<Vec3> points;  // path with end points doubled for the curve
    bool done = false;
  };
  TweenId add(Kind kind, GameObject& object, TweenSettings settings, bool relative, bool fromTween);
  void begin(Tween& t);
  void apply(Tween& t, float eased);
  void finishPass(Tween& t);

  const Time& time_;
  std::vector<Tween> tweens_;
  std::vector<Tween> added_;  // tweens started during the update join after it
  TweenId nextId_ = 1;
  bool updating_ = false;
};

// Shorthands on the current engine's tweens.
TweenId moveTo(GameObject& object, TweenSettings settings);
TweenId moveBy(GameObject& object, TweenSettings settings);
TweenId moveFrom(GameObject& object, TweenSettings settings);
TweenId scaleTo(GameObject& object, TweenSettings settings);
TweenId scaleBy(GameObject& object, TweenSettings settings);
TweenId rotateTo(GameObject& object, TweenSettings settings);
TweenId rotateBy(GameObject& object, TweenSettings settings);
TweenId moveLinear(GameObject& object, Vec3 target, float time, bool islocal = false, std::string_view oncomplete = {});
void stopTweens(GameObject& object);

}  // namespace engine
