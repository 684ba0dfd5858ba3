#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace effects {

// A word or number that pops in over the play, drifts up and fades: the points of a burst or a
// drop, the name of a combo. Shown after `delay`, so a number can wait for the pops it counts.
// Gentle (reduce motion): no pop, a short drift.
class RisingText : public engine::Behaviour {
 public:
  std::string text;
  float delay = 0;
  float lifetime = 0.9f;
  float rise = 70;        // units over the lifetime
  float popScale = 1.3f;  // the scale it starts at and settles from; 1 for none
  bool gentle = false;

  void start() override;
  void update() override;

 private:
  void show(float age);
  float age_ = 0;
  float baseY_ = 0;
  float baseScale_ = 1;
  float alpha_ = 1;
};

// The text of a score number: the points gained, as "+60".
std::string pointsText(int points);

}  // namespace effects
