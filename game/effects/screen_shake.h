#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class Engine;
}

namespace effects {

// A short sideways jolt of the main camera for the heavy blasts. It sits on the camera and
// takes the strongest kick that is running; it never touches the camera's height, which the
// scene keeps on the ground line. The sway is a fixed curve, not random, so a blast never
// changes the game's random sequence. Nothing moves when the player reduces motion.
class ScreenShake : public engine::Behaviour {
 public:
  // Starts a jolt of `amount` world units that dies out over `seconds`.
  static void kick(engine::Engine& engine, float amount, float seconds);

  // The camera's offset `age` seconds into a jolt.
  static float offsetAt(float amount, float seconds, float age);

  void update() override;

 private:
  float amount_ = 0, seconds_ = 0, age_ = 0;
  float restX_ = 0;
};

// Kicks the camera once as its effect starts.
class ShakeOnStart : public engine::Behaviour {
 public:
  float amount = 10;
  float seconds = 0.3f;

  void start() override { ScreenShake::kick(engine(), amount, seconds); }
};

}  // namespace effects
