/*
 * Sweeps the aim range through the board preview, joins neighbouring aims that land in one cell
 * into a single candidate, and scores a shot's effect as a weighted sum. Candidates come out by
 * row, then column, with their value still 0.
 */
#include "tools/autoplay/candidates.h"

#include <algorithm>
#include <map>

#include "game/core/g.h"
#include "game/core/goal_type.h"

namespace autoplay {

float lowestAim() { return core::G.shootingMinAngle; }
float highestAim() { return 180 - core::G.shootingMinAngle; }

std::vector<Candidate> candidatesFor(BoardPreview& preview, board::BubbleType kind, bool swap, int angles) {
  struct Run {
    float first;
    float last;
    int count;
  };
  // Per cell, the longest run of neighbouring aims that reach it.
  std::map<std::pair<int, int>, Run> best;
  std::optional<board::Index> previous;
  Run current{};
  auto close = [&](board::Index cell) {
    auto [it, fresh] = best.try_emplace({cell.row, cell.col}, current);
    // A cell may have several separate runs, and the middle between two of them could land
    // elsewhere, so only the longest is kept.
    if (!fresh && current.count > it->second.count) it->second = current;
  };
  // The first and last aims sit on the two limits, so `angles` must be at least 2: 60 aims make 59
  // steps.
  const float step = (highestAim() - lowestAim()) / static_cast<float>(angles - 1);
  for (int i = 0; i < angles; ++i) {
    const float angle = lowestAim() + step * static_cast<float>(i);
    const std::optional<board::Index> cell = preview.landing(angle);
    if (cell && previous && *cell == *previous) {
      current.last = angle;
      ++current.count;
      continue;
    }
    if (previous) close(*previous);
    previous = cell;
    current = {angle, angle, 1};
  }
  // No later aim closes the last run.
  if (previous) close(*previous);

  std::vector<Candidate> out;
  out.reserve(best.size());
  for (const auto& [cell, run] : best)
    out.push_back({(run.first + run.last) / 2, swap, board::Index(cell.first, cell.second), kind, 0});
  return out;
}

double valueOf(const ShotEffect& e, int goalType) {
  // The core falling wins the wheel outright.
  if (e.coreFalls) return 1000.0;
  // Three popped and two dropped, with nothing else, score 3 + 1.5 * 2 = 6, or 7 on a Monster
  // level.
  double v = e.popped + e.cleared + 1.5 * e.dropped + 0.35 * e.sameNeighbours + 0.7 * e.shotsGained;
  if (goalType == core::GoalType::TopRow) v += 4.0 * e.topRowCleared;
  if (goalType == core::GoalType::Rescue) v += 25.0 * e.rescued;
  if (goalType == core::GoalType::Monster) v += 0.5 * e.dropped;
  // A bubble that only sticks brings the board closer; the deeper, the worse.
  if (e.shotStays) v -= 0.02 * e.row;
  return v;
}

}  // namespace autoplay
