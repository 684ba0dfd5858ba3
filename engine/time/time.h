#pragma once

#include <cstdint>

namespace engine {

// Frame and fixed-step time. Scaled time drives updates, fixed steps, routines and tweens;
// unscaled time keeps running while the game is paused with a time scale of 0.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;  // 50 Hz physics and fixed-step updates
  static constexpr float kMaxDeltaTime = 0.1f;     // longer frames are clamped to this

  // Inside fixedUpdate() this is the fixed step, like the engines the game code expects.
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  // Scaled seconds since start; inside fixedUpdate() the time of the current fixed step.
  float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  double preciseTime() const { return inFixedStep_ ? fixedTime_ : time_; }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }
  std::uint64_t frameCount() const { return frameCount_; }
  std::uint64_t fixedStepCount() const { return fixedStepCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class Engine;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double fixedTime_ = 0;
  double unscaledTime_ = 0;
  float timeScale_ = 1;
  std::uint64_t frameCount_ = 0;
  std::uint64_t fixedStepCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
