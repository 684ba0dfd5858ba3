#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/animation_clip.h"

namespace engine {

// A state machine of clips driven by integer parameters (the monster's "anim_tag").
struct AnimatorCondition {
  enum class Mode { Equals, NotEqual, Greater, Less };
  std::string parameter;
  Mode mode = Mode::Equals;
  int threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state (never into the state it is already in)
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold
  // Also wait until the source state's clip reached this fraction of its length (1 = its end).
  bool hasExitTime = false;
  float exitTime = 1;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be empty (a state that shows nothing new)
  float speed = 1;
};

struct AnimatorController {
  std::vector<AnimatorState> states;  // the first is where it starts
  std::vector<AnimatorTransition> transitions;
  std::map<std::string, int, std::less<>> parameters;  // names and start values

  AnimatorController& state(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  AnimatorController& transition(AnimatorTransition t);
  AnimatorController& parameter(std::string name, int value = 0);
};

class Animator : public Behaviour {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> c) : controller_(std::move(c)) {}

  void setController(std::shared_ptr<const AnimatorController> c);
  // Unknown names are logged once each and otherwise ignored.
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  const std::string& currentState() const { return state_; }
  float normalizedTime() const { return player_.normalizedTime(); }
  void play(std::string_view state);
  float speed = 1;

  void awake() override;
  void update() override;

 private:
  const AnimatorState* find(std::string_view name) const;
  bool holds(const AnimatorTransition& t) const;
  void reportUnknown(std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, int, std::less<>> values_;
  std::string state_;
  ClipPlayer player_;
  mutable std::vector<std::string> reported_;
};

}  // namespace engine
