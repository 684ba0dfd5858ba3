#pragma once

#include <cstdint>

#include "tools/levelgen/level.h"
#include "tools/levelgen/plan.h"

namespace levelgen {

constexpr std::uint64_t kDefaultSeed = 20260401;

// One level from its plan row; the same plan and seed always give the same
// level. Throws std::runtime_error naming the level when the plan cannot be met.
Level buildLevel(const LevelPlan& plan, std::uint64_t seed);

// Shots (or seconds for the time goal) a careful player should not run out
// of; a first guess for the plan table until the autoplay measures the levels.
int suggestBudget(const Level& level);

}  // namespace levelgen
