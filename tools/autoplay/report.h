#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/autoplay/game_result.h"

namespace autoplay {

struct ReportRun {
  std::vector<GameResult> results;  // every game of every bot
  std::vector<int> levels;
  int seedsPerModel = 0;
  std::vector<std::uint64_t> oracleSeeds;
  double seconds = 0;  // the whole run
  int jobs = 0;
  int failedGames = 0;  // whose process died or could not start the level: counted as not won
};

// The 95 % Wilson interval of `wins` out of `games`, as fractions.
struct Interval {
  double low = 0;
  double high = 0;
};
Interval wilson(int wins, int games);

// The smallest value that `fraction` of `values` reach (nearest rank); 0 for none.
double quantile(std::vector<double> values, double fraction);

std::string reportMarkdown(const ReportRun& run, const std::string& pictureName);
std::string winRateSvg(const ReportRun& run);

}  // namespace autoplay
