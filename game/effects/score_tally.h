#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/core/vec.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace effects {

// One rising number per pot: a catch while the pot's last number is still up replaces it with
// the sum of both, so a shower of bubbles into one pot counts up in one place instead of piling
// a column of numbers. The score itself is paid per catch as before; only the text merges.
class ScoreTally {
 public:
  // A floating score (`FractionScript`) from `scorePopTemplate` at `at`, showing `points` plus
  // whatever the number still up showed.
  void add(engine::Engine& engine, const std::string& scorePopTemplate, engine::Vec3 at, int points);

 private:
  engine::Ref<engine::GameObject> shown_;
  int points_ = 0;
};

}  // namespace effects
