/*
 * Cross-checks the level plan table against itself and against the guide table, returning one line
 * of text per disagreement. A first pass over the plan rows tests each row alone and records where
 * specials are introduced, how often they return and where goals first appear. The passes after it
 * read those records, so they have to come later. Problems are collected and the checks carry on,
 * so one run reports as many as it finds.
 */
#include "tools/levelgen/plan_check.h"

#include <algorithm>
#include <map>

#include "tools/levelgen/plan.h"

namespace levelgen {
namespace {

// Repeats the levels of the guide table in the same order, so adding or moving a guide row means
// changing this list too.
constexpr int kGuidedLevels[] = {1, 2, 3, 4, 5, 6, 8, 9, 11, 18, 23, 31, 37, 41, 51, 56, 59, 70, 77};

std::string at(int level) { return "level " + std::to_string(level) + ": "; }

}  // namespace

std::vector<std::string> planProblems() {
  std::vector<std::string> problems;
  const auto plans = levelPlans();
  const auto guideRows = guides();

  // Passing both end iterators makes tables of different length compare unequal instead of reading
  // past the shorter one.
  if (!std::equal(std::begin(kGuidedLevels), std::end(kGuidedLevels), guideRows.begin(), guideRows.end(),
                  [](int level, const GuideEntry& g) { return g.level == level; })) {
    problems.push_back("the guide table does not list exactly the guided levels");
  }

  std::map<std::uint32_t, int> introducedAt;
  std::map<std::uint32_t, int> reusedCount;
  std::map<int, int> firstOfGoal;
  for (std::size_t i = 0; i < plans.size(); ++i) {
    const LevelPlan& p = plans[i];
    if (p.level != static_cast<int>(i) + 1) problems.push_back(at(p.level) + "out of order");
    if (p.colours < 3 || p.colours > 6) problems.push_back(at(p.level) + "colours outside 3..6");
    if (p.level <= 10 && p.colours != 3) problems.push_back(at(p.level) + "the first ten levels use three colours");
    if (p.budget <= 0) problems.push_back(at(p.level) + "no budget");
    if (!suitsBackground(p.shape, backgroundOf(p.level))) {
      problems.push_back(at(p.level) + "the silhouette does not belong to this background");
    }
    if (p.goal == Goal::TopRow && (p.quantity < 1 || p.quantity > 11)) {
      problems.push_back(at(p.level) + "top-row quantity outside 1..11");
    }
    if ((p.goal == Goal::Rescue || p.goal == Goal::Monsters) && p.quantity < 1) {
      problems.push_back(at(p.level) + "nothing to rescue or catch");
    }
    if (p.goal == Goal::Time && ((p.introduces | p.reuses) & (PlusThree | MinusThree))) {
      problems.push_back(at(p.level) + "shots are not counted against the clock: no plus or minus three");
    }
    // try_emplace leaves an existing entry alone, so the earliest level of a goal stays recorded.
    firstOfGoal.try_emplace(static_cast<int>(p.goal), p.level);
    if (p.introduces != None) {
      if (introducedAt.count(p.introduces)) {
        problems.push_back(at(p.level) + std::string(specialName(p.introduces)) + " introduced twice");
      }
      introducedAt[p.introduces] = p.level;
    }
    // Rows are visited in table order, so a missing entry means the special has not been
    // introduced yet. This level's own introduction is already stored, so introducing and reusing
    // a special on one level passes.
    for (std::uint32_t bit = 1; bit <= Stone; bit <<= 1) {
      if (!(p.reuses & bit)) continue;
      if (!introducedAt.count(bit)) {
        problems.push_back(at(p.level) + std::string(specialName(bit)) + " reused before it is introduced");
      }
      ++reusedCount[bit];
    }
  }

  // Stone is the highest bit and ends both bit loops; a Special added above it needs the bound
  // raised.
  for (std::uint32_t bit = 1; bit <= Stone; bit <<= 1) {
    const std::string name(specialName(bit));
    if (!introducedAt.count(bit)) {
      problems.push_back(name + " is never introduced");
      continue;
    }
    // Counts levels, not cells. A special that is never reused has no entry yet, and operator[]
    // then yields 0.
    if (reusedCount[bit] < 3) problems.push_back(name + " comes back fewer than three times");
    const auto guide =
        std::find_if(guideRows.begin(), guideRows.end(), [&](const GuideEntry& g) { return g.special == bit; });
    if (guide == guideRows.end() || guide->level != introducedAt[bit]) {
      problems.push_back(name + " is not introduced on the guided level that explains it");
    }
  }
  for (const GuideEntry& g : guideRows) {
    if (g.goal != 0 && firstOfGoal[g.goal] != g.level) {
      problems.push_back(at(g.level) + "the guide explains goal " + std::to_string(g.goal) +
                         ", which first appears on level " + std::to_string(firstOfGoal[g.goal]));
    }
    // Finding the row by level - 1 relies on the plan rows running 1, 2, 3 and so on, as checked
    // in the first pass.
    if (g.special != None && plans[static_cast<std::size_t>(g.level - 1)].introduces != g.special) {
      problems.push_back(at(g.level) + "the plan does not introduce what the guide shows");
    }
  }
  for (int goal = 1; goal <= 5; ++goal) {
    if (!firstOfGoal.count(goal)) problems.push_back("goal " + std::to_string(goal) + " never appears");
  }
  return problems;
}

}  // namespace levelgen
