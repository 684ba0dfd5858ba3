#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace effects {

// Three star objects showing the best stars stored for the current level, refreshed each time
// its object is shown and when asked.
class playStarEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> winStarLeft, winStarMiddle, winStarRight;
  int winStarNum = 0;

  void update() override;
  void SetStarState();
  void setVisbile(bool visible);
  void playEffect();

 private:
  std::uint64_t lastFrame_ = 0;
  bool seen_ = false;
};

}  // namespace effects
