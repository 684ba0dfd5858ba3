#pragma once

#include <optional>
#include <vector>

namespace autoplay {

// The least budget with which `rate` of `games` are won, given what each win needed; the games
// not won never are. None when even an endless budget wins fewer.
std::optional<int> budgetForRate(std::vector<int> neededByWins, int games, double rate);

}  // namespace autoplay
