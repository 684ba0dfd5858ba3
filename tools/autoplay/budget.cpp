/*
 * Both functions take their own copy of the needs, sort it, and find the budget by counting how
 * many needs it covers.
 */
#include "tools/autoplay/budget.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

std::optional<int> budgetForRate(std::vector<int> neededByWins, int games, double rate) {
  if (games <= 0) return std::nullopt;
  // A product a hair above a whole number, say 95.0000000001, still asks for 95 wins, not 96.
  const auto wins = static_cast<int>(std::ceil(rate * games - 1e-9));
  if (wins <= 0) return 1;
  if (wins > static_cast<int>(neededByWins.size())) return std::nullopt;
  std::sort(neededByWins.begin(), neededByWins.end());
  return std::max(1, neededByWins[static_cast<std::size_t>(wins - 1)]);
}

std::optional<int> budgetNearestRate(std::vector<int> neededByWins, int games, double rate) {
  if (games <= 0) return std::nullopt;
  std::sort(neededByWins.begin(), neededByWins.end());
  // Below every win's need nothing is won; each distinct need is a step up.
  int best = neededByWins.empty() ? 1 : std::max(1, neededByWins.front() - 1);
  double bestGap = rate;
  for (std::size_t i = 0; i < neededByWins.size(); ++i) {
    // Equal needs are won together, so only the last of them gives a true share: needs 5, 5, 8 in
    // 4 games give 0.5 at 5 and 0.75 at 8.
    if (i + 1 < neededByWins.size() && neededByWins[i + 1] == neededByWins[i]) continue;
    const double share = static_cast<double>(i + 1) / games;
    const double gap = std::abs(share - rate);
    if (gap <= bestGap) {
      best = std::max(1, neededByWins[i]);
      bestGap = gap;
    }
  }
  return best;
}

}  // namespace autoplay
