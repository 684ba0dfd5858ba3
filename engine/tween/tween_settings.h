#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {

enum class LoopType { none, loop, pingPong };

// Settings of one tween, by name. Designated initialisers keep calls readable:
//   moveTo(obj, {.y = top, .time = 0.5f, .easetype = "easeOutQuad", .oncomplete = "complete"});
// Fields must be written in this order; every field has a default, so any subset will do.
// Unset x/y/z keep the current value of that axis.
struct TweenSettings {
  std::optional<float> x{}, y{}, z{};  // single axes of the target (position, scale or angle)
  std::optional<Vec3> position{};      // moveTo target / moveBy amount
  std::optional<Vec3> scale{};         // scaleTo target / scaleBy factor
  std::optional<float> rotation{};     // rotateTo target angle / rotateBy amount, degrees about z
  float time = 1.0f;                   // seconds; ignored when speed is set
  std::optional<float> speed{};        // world units (or degrees) per second instead of time
  float delay = 0.0f;
  std::string easetype = "easeOutExpo";
  LoopType looptype = LoopType::none;
  bool islocal = false;                // local rather than world position/rotation
  std::string oncomplete{};            // message sent when a pass ends
  std::any oncompleteparams{};         // its argument
  Ref<GameObject> oncompletetarget{};  // its receiver (default: the tweened object)
  std::vector<Vec3> path{};            // moveTo along these points (a smooth curve through them)
  bool movetopath = true;              // start the path from the current position
  bool orienttopath = false;           // turn the object along the path (z angle)
  float looktime = 0.0f;               // seconds to ease the turn in
  std::string onstart{};               // message sent when the tween starts (after its delay)
  std::any onstartparams{};
  std::string name{};                        // for stopping one tween by name
  bool ignoretimescale = false;              // run in unscaled time
  std::function<void()> oncompleteaction{};  // called at the end of a pass, after oncomplete
};

}  // namespace engine
