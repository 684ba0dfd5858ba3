/*
 * Runs a state machine of clips: integer parameters decide when to move between named states, and
 * entering a state hands its clip to the ClipPlayer. The controller is shared and const, while
 * current values, state name and playback position belong to each Animator. Setters just change
 * values; update() later tests the transitions, takes at most one and advances the clip.
 */
#include "engine/render/animator.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"

namespace engine {

AnimatorController& AnimatorController::state(std::string name, std::shared_ptr<const AnimationClip> clip,
                                              float speed) {
  states.push_back({std::move(name), std::move(clip), speed});
  return *this;
}

AnimatorController& AnimatorController::transition(AnimatorTransition t) {
  transitions.push_back(std::move(t));
  return *this;
}

AnimatorController& AnimatorController::parameter(std::string name, int value) {
  parameters[std::move(name)] = value;
  return *this;
}

// Starts from scratch: the start values are copied, so setInteger never touches the shared
// controller, and the first state is entered. A null controller leaves the animator idle with no
// values and an empty state.
void Animator::setController(std::shared_ptr<const AnimatorController> c) {
  controller_ = std::move(c);
  values_.clear();
  state_.clear();
  player_.stop();
  if (!controller_) return;
  values_ = controller_->parameters;
  if (!controller_->states.empty()) play(controller_->states.front().name);
}

void Animator::awake() {
  // The constructor just stores its controller, so it is started here. A non-empty state means
  // setController already ran, and a second run would reset values set since.
  if (controller_ && state_.empty()) setController(controller_);
}

void Animator::reportUnknown(std::string_view name) const {
  if (std::find(reported_.begin(), reported_.end(), name) != reported_.end()) return;
  reported_.emplace_back(name);
  log::error("animator on '" + gameObject().name() + "' has no parameter '" + std::string(name) + "'");
}

void Animator::setInteger(std::string_view name, int value) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    reportUnknown(name);
    return;
  }
  it->second = value;
}

int Animator::getInteger(std::string_view name) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    reportUnknown(name);
    return 0;
  }
  return it->second;
}

const AnimatorState* Animator::find(std::string_view name) const {
  if (!controller_) return nullptr;
  for (const AnimatorState& s : controller_->states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::play(std::string_view name) {
  const AnimatorState* s = find(name);
  // An unknown name leaves the current state and its clip running.
  if (s == nullptr) {
    log::error("animator on '" + gameObject().name() + "' has no state '" + std::string(name) + "'");
    return;
  }
  state_ = s->name;
  if (s->clip) player_.start(s->clip, gameObject());
  else player_.stop();
}

// An empty condition list holds at once. A parameter missing from the values fails the transition
// without a log line.
bool Animator::holds(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    auto it = values_.find(c.parameter);
    if (it == values_.end()) return false;
    const int v = it->second;
    switch (c.mode) {
      case AnimatorCondition::Mode::Equals:
        if (v != c.threshold) return false;
        break;
      case AnimatorCondition::Mode::NotEqual:
        if (v == c.threshold) return false;
        break;
      case AnimatorCondition::Mode::Greater:
        if (v <= c.threshold) return false;
        break;
      case AnimatorCondition::Mode::Less:
        if (v >= c.threshold) return false;
        break;
    }
  }
  if (t.hasExitTime) {
    // A state without a clip (or one that ended) is past any exit time.
    if (player_.playing() && player_.normalizedTime() < t.exitTime) return false;
  }
  return true;
}

void Animator::update() {
  if (!controller_ || state_.empty()) return;
  // Transitions from any state first, then the current state's, the first that holds wins.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : controller_->transitions) {
      const bool anyState = t.from.empty();
      if (pass == 0 ? !anyState : t.from != state_) continue;
      // Otherwise an any-state transition whose conditions stay true would start its clip again
      // each frame.
      if (anyState && t.to == state_) continue;
      if (holds(t)) {
        play(t.to);
        // The break leaves just the inner loop; 2 ends the outer one as well.
        pass = 2;
        break;
      }
    }
  }
  // Looked up after the transitions, so a state entered this frame already advances at its own
  // speed.
  const AnimatorState* s = find(state_);
  player_.advance(engine().time().deltaTime() * speed * (s != nullptr ? s->speed : 1.0f), gameObject());
}

}  // namespace engine
