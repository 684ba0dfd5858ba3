#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

namespace scenes {

// Plays its object's first animation clip again each time the object is shown after being
// hidden (the goal panel opens at every level start, not only the first).
class ReplayOnShow : public engine::Behaviour {
 public:
  void update() override;

 private:
  std::uint64_t lastFrame_ = 0;
  bool seen_ = false;
};

}  // namespace scenes
