#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace autoplay {

// How one bot game ended, as a worker process reports it in one line of text.
struct GameResult {
  int level = 0;
  std::uint64_t seed = 0;
  std::string bot;  // "oracle", "casual", "strong"
  bool won = false;
  bool timedOut = false;  // the oracle ran out of time before a verdict
  int stars = 0;
  int shotsUsed = 0;
  int shotsLeft = 0;
  float secondsLeft = 0;  // time levels
  int goalType = 0;
};

std::string resultLine(const GameResult& r);
std::optional<GameResult> parseResultLine(const std::string& line);

}  // namespace autoplay
