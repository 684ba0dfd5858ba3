#pragma once

#include <optional>
#include <vector>

namespace autoplay {

// The least budget with which `rate` of `games` are won, given what each win needed; the games
// not won never are. None when even an endless budget wins fewer.
std::optional<int> budgetForRate(std::vector<int> neededByWins, int games, double rate);

// The budget whose share of `games` won comes nearest `rate`, the larger on a tie. A budget
// moves the share in steps (several wins often need the same), so the least that reaches a
// rate can overshoot it by far. None when there are no games.
std::optional<int> budgetNearestRate(std::vector<int> neededByWins, int games, double rate);

}  // namespace autoplay
