/*
 * Advances a factor between 0 and 1 each frame and hands its eased value to the subclass's
 * apply(). play() arms the state that update() then consumes: direction, delay and easing. Seeking
 * through setFactor() or resetToBeginning() samples at once and leaves the playing state alone.
 */
#include "engine/tween/ui_tweener.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

// A play begun before start() is kept, so its direction and remaining delay survive.
void UiTweener::start() {
  if (autoPlay && !playing_) play(direction_);
}

void UiTweener::play(float direction) {
  direction_ = direction;
  playing_ = true;
  paused_ = false;
  delayLeft_ = delay;
  // The easing is looked up here, so a changed easetype takes effect at the next play.
  ease_ = easingOrLinear(easetype);
}

void UiTweener::playForward() { play(1); }
void UiTweener::playReverse() { play(-1); }

void UiTweener::resetToBeginning() {
  factor_ = 0;
  if (ease_ == nullptr) ease_ = easingOrLinear(easetype);
  sample();
}

void UiTweener::setFactor(float factor) {
  factor_ = std::clamp(factor, 0.0f, 1.0f);
  if (ease_ == nullptr) ease_ = easingOrLinear(easetype);
  sample();
}

void UiTweener::sample() { apply(ease_(factor_)); }

void UiTweener::update() {
  if (!playing_ || paused_) return;
  const Time& time = engine().time();
  float dt = ignoreTimeScale ? time.unscaledDeltaTime() : time.deltaTime();
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time left over from the delay goes into the motion: 0.01 s left and a 0.03 s frame advance
    // it by 0.02 s.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  float step = duration > 0 ? dt / duration : 1.0f;
  factor_ += step * direction_;
  bool finished = false;
  switch (style) {
    case TweenStyle::once:
      if (factor_ >= 1 || factor_ <= 0) {
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
        finished = true;
      }
      break;
    case TweenStyle::loop:
      // Keeps the overshoot, so 1.25 continues at 0.25; in reverse, -0.25 continues at 0.75.
      if (factor_ > 1) factor_ -= std::floor(factor_);
      if (factor_ < 0) factor_ += std::ceil(-factor_);
      break;
    case TweenStyle::pingPong:
      // Bounce off the ends; a long frame may bounce more than once.
      for (int i = 0; i < 8 && (factor_ > 1 || factor_ < 0); ++i) {
        if (factor_ > 1) factor_ = 2 - factor_;
        else factor_ = -factor_;
        direction_ = -direction_;
      }
      factor_ = std::clamp(factor_, 0.0f, 1.0f);
      break;
  }
  sample();
  if (!finished) return;
  playing_ = false;
  if (onFinished) {
    // Run a copy, since the callback may replace onFinished; playing_ is already false, so it may
    // also start a new play.
    std::function<void()> callback = onFinished;
    try {
      callback();
    } catch (const std::exception& e) {
      log::error("tweener on '" + gameObject().name() + "' failed when finishing: " + e.what());
    }
  }
}

void TweenScale::apply(float eased) { transform().setLocalScale(lerp(from, to, eased)); }

void TweenPosition::apply(float eased) {
  Vec3 p = lerp(from, to, eased);
  if (worldSpace) transform().setPosition(p);
  else transform().setLocalPosition(p);
}

void TweenRotation::apply(float eased) { transform().setLocalRotation(lerp(from, to, eased)); }

}  // namespace engine
