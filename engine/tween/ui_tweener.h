#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/tween/easing.h"

namespace engine {

// How a UI tweener runs: once to its end, over and over, or back and forth.
enum class TweenStyle { once, loop, pingPong };

// A tweener behaviour for UI pieces: drives a factor from 0 to 1 over `duration` and applies
// it. Plays by itself once started (unless autoPlay is false); playForward/playReverse run it
// once in a direction from where it stands; pause/resume hold and release it.
class UiTweener : public Behaviour {
 public:
  float duration = 1.0f;
  float delay = 0.0f;  // before the first pass of each play
  TweenStyle style = TweenStyle::once;
  std::string easetype = "linear";
  bool ignoreTimeScale = true;  // UI keeps moving while the game is paused
  bool autoPlay = true;
  std::function<void()> onFinished;  // a once-style play reached its end

  void playForward();
  void playReverse();
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool paused() const { return paused_; }
  bool playing() const { return playing_ && !paused_; }
  // Back to the start of a forward play (factor 0), applied at once.
  void resetToBeginning();
  float factor() const { return factor_; }
  void setFactor(float factor);  // jumps there and applies it

  void start() override;
  void update() override;

 protected:
  virtual void apply(float eased) = 0;

 private:
  void play(float direction);
  void sample();

  EaseFunction ease_ = nullptr;
  float factor_ = 0;
  float direction_ = 1;
  float delayLeft_ = 0;
  bool playing_ = false;
  bool paused_ = false;
};

class TweenScale : public UiTweener {
 public:
  Vec3 from{1, 1, 1}, to{1, 1, 1};

 protected:
  void apply(float eased) override;
};

class TweenPosition : public UiTweener {
 public:
  Vec3 from{}, to{};
  bool worldSpace = false;  // local position unless set

 protected:
  void apply(float eased) override;
};

class TweenRotation : public UiTweener {
 public:
  float from = 0, to = 0;  // degrees about z, local

 protected:
  void apply(float eased) override;
};

}  // namespace engine
