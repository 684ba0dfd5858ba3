#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "engine/time/random.h"

namespace testsupport {

// Random numbers from a script: integer draws come from `draws` in order (each checked to lie
// in its range), the low end once the script runs out; float draws are always the low end.
// Every integer range asked for is recorded.
class ScriptedRandom : public engine::Random {
 public:
  std::deque<int> draws;
  std::vector<std::pair<int, int>> intRanges;

  int range(int min, int max) override {
    intRanges.emplace_back(min, max);
    if (draws.empty()) return min;
    const int d = draws.front();
    draws.pop_front();
    EXPECT_GE(d, min);
    EXPECT_LT(d, max);
    return d;
  }
  float range(float min, float /*max*/) override { return min; }
};

}  // namespace testsupport
