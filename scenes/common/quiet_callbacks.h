#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

namespace scenes {

// Answers tween and animation callbacks whose only purpose is the motion that ends with them
// (a pop's "completeAnimation"), so they are not reported as unanswered.
class QuietCallbacks : public engine::Behaviour {
 public:
  explicit QuietCallbacks(std::vector<std::string> names) : names_(std::move(names)) {}

  void awake() override;

 private:
  std::vector<std::string> names_;
};

}  // namespace scenes
