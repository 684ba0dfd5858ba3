#pragma once

namespace outcome {

// Stars for a score against the level's target: one at a third, two at two thirds, three at
// all of it. Each threshold counts as reached when the score equals it.
inline int starsFor(float score, float target) {
  if (score >= target) return 3;
  if (score >= target * 2 / 3) return 2;
  if (score >= target / 3) return 1;
  return 0;
}

}  // namespace outcome
