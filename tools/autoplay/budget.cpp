#include "tools/autoplay/budget.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

std::optional<int> budgetForRate(std::vector<int> neededByWins, int games, double rate) {
  if (games <= 0) return std::nullopt;
  const auto wins = static_cast<int>(std::ceil(rate * games - 1e-9));
  if (wins <= 0) return 1;
  if (wins > static_cast<int>(neededByWins.size())) return std::nullopt;
  std::sort(neededByWins.begin(), neededByWins.end());
  return std::max(1, neededByWins[static_cast<std::size_t>(wins - 1)]);
}

}  // namespace autoplay
