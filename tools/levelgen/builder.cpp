/*
 * Turns one plan row and a seed into a checked level, and estimates a shot or time budget for a
 * finished one. buildLevel shapes a mask, lets the goal planners carve it, paints it, fills in the
 * goal pieces and adds specials last. One Rng runs through these steps, so adding, removing or
 * reordering a draw changes what follows it. `Reserved` carries the cells claimed by goal pieces
 * on to the specials. A plan that cannot be met ends in fail(), which throws with the level
 * number.
 */
#include "tools/levelgen/builder.h"

#include <algorithm>
#include <deque>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/levelgen/features.h"
#include "tools/levelgen/paint.h"
#include "tools/levelgen/shapes.h"

namespace levelgen {
namespace {

// The multiplier is odd, so different levels give different products modulo 2^64 and neighbouring
// levels start from unlike states under one seed.
std::uint64_t levelSeed(std::uint64_t seed, int level) {
  Rng mix(seed ^ (static_cast<std::uint64_t>(level) * std::uint64_t{0xD1B54A32D192ED03}));
  return mix.next();
}

// Takes the first `plan.colours` of a shuffled 1 to 6, so that number must not exceed 6. With
// three colours, a shuffle starting 3, 6, 1 gives 1, 3, 6; on level 1 the last pick becomes 5,
// giving 3, 5, 6.
std::vector<int> choosePalette(const LevelPlan& plan, Rng& rng) {
  std::vector<int> all{1, 2, 3, 4, 5, 6};
  rng.shuffle(all);
  std::vector<int> palette(all.begin(), all.begin() + plan.colours);
  // Level 1's first bubble is always colour 5.
  if (plan.level == 1 && std::find(palette.begin(), palette.end(), 5) == palette.end()) palette.back() = 5;
  std::sort(palette.begin(), palette.end());
  return palette;
}

int patchSpacing(const LevelPlan& plan) {
  switch (plan.pace) {
    case Pace::Gentle: return 4;
    case Pace::Hardest: return plan.level >= 40 ? 2 : 3;
    default: return 3;
  }
}

void fail(const LevelPlan& plan, const std::string& why) {
  throw std::runtime_error("level " + std::to_string(plan.level) + ": " + why);
}

// Every bubble but the monsters must hang from the top row (the core on a wheel).
void checkAnchored(const Level& level) {
  const bool wheel = level.plan->goal == Goal::Wheel;
  Mask board(level.tokens.rows(), false);
  // Monsters are left out of the mask, so a bubble whose sole link to the top runs through a
  // monster counts as loose.
  for (Cell c : board.cells())
    board.set(c, level.tokens.get(c) != 0 && level.tokens.get(c) != number(BubbleType::Color54));
  Mask anchored = board;
  keepAnchored(anchored, wheel);
  for (Cell c : board.cells()) {
    if (board.get(c) && !anchored.get(c)) {
      fail(*level.plan, "loose bubble at row " + std::to_string(c.row) + " column " + std::to_string(columnOf(c)));
    }
  }
}

// The colour count must match the plan exactly, so a colour that painting or a later step wiped
// out is an error too. A covered bubble counts as the colour inside it.
void checkLevel(const Level& level, int animals, int monsters) {
  const LevelPlan& plan = *level.plan;
  std::set<int> colours;
  for (Cell c : level.tokens.cells()) {
    const int t = level.tokens.get(c);
    const int k = kindOf(t);
    if (k >= 1 && k <= 6) colours.insert(k);
    if (k >= covered(1) && k <= covered(6)) colours.insert(k - covered(0));
    if (c.row == 0 && (isStubborn(t) || k == number(BubbleType::Color51) || k == number(BubbleType::Color54))) {
      fail(plan, "top row holds kind " + std::to_string(k));
    }
  }
  if (static_cast<int>(colours.size()) != plan.colours) {
    fail(plan, "uses " + std::to_string(colours.size()) + " colours, planned " + std::to_string(plan.colours));
  }
  if (plan.goal == Goal::Rescue && animals < plan.quantity) fail(plan, "fewer animals than the goal");
  if (plan.goal == Goal::Monsters && monsters < plan.quantity) fail(plan, "fewer monsters than the goal");
  checkAnchored(level);
}

// Bottom rows left empty by carving are dropped, so the last line of the board
// file is its deepest row; the wheel keeps its eleven rows.
Grid<int> trimmed(const Grid<int>& tokens, bool wheel) {
  int rows = tokens.rows();
  if (!wheel) {
    auto emptyRow = [&](int r) {
      // Cells in a row share the parity of the row number: row 4 has u = 0, 2, 4 and row 5 has u =
      // 1, 3, 5.
      for (int u = r & 1; u < kSpan; u += 2) {
        if (tokens.get({r, u}) != 0) return false;
      }
      return true;
    };
    while (rows > 1 && emptyRow(rows - 1)) --rows;
  }
  Grid<int> out(rows, 0);
  for (Cell c : out.cells()) out.set(c, tokens.get(c));
  return out;
}

}  // namespace

// The returned level keeps a pointer to `plan`, so the plan must outlive it.
Level buildLevel(const LevelPlan& plan, std::uint64_t seed) {
  Rng rng(levelSeed(seed, plan.level));
  const bool wheel = plan.goal == Goal::Wheel;
  // Relies on the enum listing the wheel shapes from WheelDisc onwards, after the others.
  if (wheel != (plan.shape >= Shape::WheelDisc)) fail(plan, "wheel shapes belong to the wheel goal");
  if (wheel && plan.rows != 11) fail(plan, "the wheel has 11 rows");
  Mask mask = makeSilhouette(plan.shape, plan.rows, rng);

  std::vector<Cell> cages;
  std::vector<Cell> nests;
  // The two easier paces get one target more than the goal asks for. Monsters are capped at 5
  // because planNests throws above that.
  const int spare = plan.pace == Pace::Gentle || plan.pace == Pace::Easy ? 1 : 0;
  try {
    if (plan.goal == Goal::Rescue) cages = planCages(mask, plan.quantity + spare, plan.pace, rng);
    if (plan.goal == Goal::Monsters) nests = planNests(mask, std::min(5, plan.quantity + spare), plan.pace, rng);
  } catch (const std::runtime_error& e) {
    fail(plan, e.what());
  }

  const std::vector<int> palette = choosePalette(plan, rng);
  Level level;
  level.plan = &plan;
  level.tokens = paintBoard(mask, plan.paint, patchSpacing(plan), palette, rng);
  Reserved reserved(plan.rows, false);
  if (plan.goal == Goal::Rescue) fillCages(level.tokens, reserved, cages, palette, plan.level == 1 ? 5 : 0, rng);
  if (plan.goal == Goal::Monsters) fillNests(level.tokens, reserved, nests, palette, rng);
  if (wheel) fillCore(level.tokens, reserved, palette, rng);
  placeSpecials(level.tokens, reserved, plan, rng);
  // Trimming waits until the specials are placed, since their row choices use the untrimmed height
  // and `reserved` has that size too.
  level.tokens = trimmed(level.tokens, wheel);

  // The plan's budget means shots, except for the time goal, where it becomes the quantity and
  // shots stay 0.
  level.shots = plan.goal == Goal::Time ? 0 : plan.budget;
  level.quantity = plan.goal == Goal::Time ? plan.budget : plan.goal == Goal::Wheel ? 1 : plan.quantity;
  checkLevel(level, countMirrored(cages), countMirrored(nests));
  if (level.tokens.rows() < 10 || level.tokens.rows() > 60) fail(plan, "board depth out of 10..60");
  return level;
}

namespace {

// Same-colour clusters among the rows the goal needs worked through.
int clustersToWork(const Level& level) {
  // Flood fill over equal tokens, so a special or covered bubble does not join a plain cluster
  // next to it.
  const Grid<int>& t = level.tokens;
  int top = 0;
  if (level.plan->goal == Goal::Rescue || level.plan->goal == Goal::Monsters) {
    const int goalKind = level.plan->goal == Goal::Rescue ? number(BubbleType::Color51) : number(BubbleType::Color54);
    top = t.rows();
    for (Cell c : t.cells()) {
      if (t.get(c) == goalKind) top = std::min(top, c.row);
    }
    // Counting starts one row above the highest goal bubble: with that bubble on row 12, rows 11
    // and below count.
    top = std::max(0, top - 1);
  }
  Mask seen(t.rows(), false);
  int clusters = 0;
  for (Cell start : t.cells()) {
    if (start.row < top || t.get(start) == 0 || seen.get(start)) continue;
    ++clusters;
    const int kind = t.get(start);
    std::deque<Cell> queue{start};
    seen.set(start, true);
    while (!queue.empty()) {
      const Cell c = queue.front();
      queue.pop_front();
      for (Cell n : neighbours(c)) {
        if (t.contains(n) && n.row >= top && !seen.get(n) && t.get(n) == kind) {
          seen.set(n, true);
          queue.push_back(n);
        }
      }
    }
  }
  return clusters;
}

}  // namespace

// Integer steps throughout. Thirty clusters at slack 180 give 30 * 4 * 180 / 100 + 20 = 236
// seconds, rounded up to 240. For shots at slack 120, (30 + 4) * 120 / 100 = 40 stays 40, while
// the wheel's extra fifth gives (36 + 4) * 120 / 100 = 48, rounded up to 50.
int suggestBudget(const Level& level) {
  static constexpr int kSlackByPace[5] = {180, 160, 145, 130, 120};
  const int slack = kSlackByPace[static_cast<int>(level.plan->pace)];
  const int clusters = clustersToWork(level);
  if (level.plan->goal == Goal::Time) {
    const int seconds = clusters * 4 * slack / 100 + 20;
    return (seconds + 9) / 10 * 10;
  }
  const int perCluster = level.plan->goal == Goal::Wheel ? 120 : 100;
  const int shots = (clusters * perCluster / 100 + 4) * slack / 100;
  return std::max(20, (shots + 4) / 5 * 5);
}

}  // namespace levelgen
