#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

// One throw of a recorded game: the aim in degrees, whether the two bubbles were swapped
// first, and how many frames the thrower waited once aiming opened (the clock runs meanwhile).
struct ReplayShot {
  float angle = 90;
  bool swap = false;
  int waitFrames = 0;
};

// A whole game as the bots play it: a level, the seed of the random service, the throws.
// Played back the same way it will come out the same way.
//
//   glimmerpop replay 1
//   level 12
//   seed 7
//   shot 87.25 keep 0
//   shot 101.5 swap 30
struct Replay {
  int level = 1;
  std::uint64_t seed = 0;
  std::vector<ReplayShot> shots;
};

// The file's text; angles keep every digit they need to come back exactly.
std::string replayText(const Replay& replay);
// Reads replayText's form; on a bad text, none and `error` names the line and what is wrong.
std::optional<Replay> parseReplay(std::string_view text, std::string& error);

bool writeReplay(const std::filesystem::path& file, const Replay& replay, std::string& error);
// `error` starts with the file's name.
std::optional<Replay> readReplay(const std::filesystem::path& file, std::string& error);

}  // namespace automation
