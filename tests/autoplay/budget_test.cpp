// The budget rules that turn what each measured win needed into a level's shots or seconds.
#include "tools/autoplay/budget.h"

#include <gtest/gtest.h>

namespace autoplay {
namespace {

TEST(Budget, LeastBudgetReachingARate) {
  // Ten games, eight won: two needing 3, five needing 4, one needing 9.
  const std::vector<int> needed{4, 3, 4, 9, 4, 3, 4, 4};
  EXPECT_EQ(budgetForRate(needed, 10, 0.2), 3);
  EXPECT_EQ(budgetForRate(needed, 10, 0.3), 4);
  EXPECT_EQ(budgetForRate(needed, 10, 0.8), 9);
  EXPECT_EQ(budgetForRate(needed, 10, 0.9), std::nullopt) << "two games were never won";
  EXPECT_EQ(budgetForRate(needed, 10, 0), 1);
  EXPECT_EQ(budgetForRate({}, 0, 0.5), std::nullopt);
}

TEST(Budget, NearestRateTakesTheStepClosestToIt) {
  const std::vector<int> needed{4, 3, 4, 9, 4, 3, 4, 4};
  struct Case {
    double rate;
    int budget;
  };
  // Steps: 2 wins 0 %, 3 wins 20 %, 4 wins 70 %, 9 wins 80 %.
  for (const Case c : {Case{0.05, 2}, Case{0.3, 3}, Case{0.5, 4}, Case{0.6, 4}, Case{0.75, 9}, Case{0.95, 9}}) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(budgetNearestRate(needed, 10, c.rate), c.budget);
  }
  // Where the least budget reaching 60 % would win 70 %, a hard level's 30 % keeps it at 20 %.
  EXPECT_EQ(budgetForRate(needed, 10, 0.3), 4);
  EXPECT_EQ(budgetNearestRate(needed, 10, 0.3), 3);
  EXPECT_EQ(budgetNearestRate({}, 10, 0.5), 1) << "nothing won: the least budget there is";
  EXPECT_EQ(budgetNearestRate({1, 1}, 2, 0.2), 1) << "never below one";
  EXPECT_EQ(budgetNearestRate({}, 0, 0.5), std::nullopt);
}

}  // namespace
}  // namespace autoplay
