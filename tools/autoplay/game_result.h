#pragma once

#include <array>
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
  // The least budget (shots, or seconds on time levels) the win would have needed.
  int needed = 0;
  float score = 0;                  // at the end, bonus and drops landed
  float maxScore = 0;               // the level's score for three stars
  std::array<int, 5> potCatches{};  // bodies scored by each pot, left to right
};

std::string resultLine(const GameResult& r);
std::optional<GameResult> parseResultLine(const std::string& line);

}  // namespace autoplay
