#pragma once

#include "engine/core/vec.h"

namespace attempt {

// The points one resolution paid, gathered for the looks that follow it: the removals add to
// it, the play's feedback shows it and clears it in the next frame update.
struct ShotReport {
  struct Points {
    int points = 0;
    int bubbles = 0;
    engine::Vec3 sum;  // of the bubbles' positions, for their centre
    void add(int p, engine::Vec3 at) {
      points += p;
      ++bubbles;
      sum = sum + at;
    }
    engine::Vec3 centre() const { return bubbles > 0 ? sum * (1.0f / float(bubbles)) : engine::Vec3{}; }
  };
  Points popped;  // bursts and blasts
  Points fell;    // bubbles that no longer hang
  int combo = 0;  // the combo counter a burst reached (5 pays the reward); 0 for none

  bool empty() const { return popped.bubbles == 0 && fell.bubbles == 0 && combo == 0; }
};

}  // namespace attempt
