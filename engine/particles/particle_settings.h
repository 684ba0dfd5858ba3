#pragma once

#include <string>

#include "engine/core/vec.h"

namespace engine {

// What an emitter makes. Sizes are diameters and speeds are world units (per second); angles are
// degrees, 90 straight up. Each value picked from a range is uniform in it.
struct ParticleSettings {
  bool looping = false;
  float duration = 1;      // seconds of one emission cycle
  int burstCount = 20;     // particles at the start of each cycle
  float rateOverTime = 0;  // more per second during the cycle
  float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
  float speedMin = 150, speedMax = 350;
  float direction = 90;
  float spread = 360;     // width of the cone around direction
  float emitRadius = 0;   // particles start anywhere within this circle
  Vec2 gravity{0, -400};  // world units per second squared
  float drag = 0;         // fraction of speed lost per second
  float startSize = 24, endSize = 6;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float spinMin = 0, spinMax = 0;  // degrees per second
  std::string sprite;              // picture name; empty for a soft round dot
  bool worldSpace = true;          // false: particles move with the emitter
  bool playOnAwake = true;
  bool destroyWhenDone = false;  // destroy the object once it has stopped and every particle died
  int maxParticles = 1000;
};

}  // namespace engine
