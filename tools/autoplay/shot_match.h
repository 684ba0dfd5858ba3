#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/autoplay/players.h"

namespace autoplay {

// How often the bots' shot model foresees what the game then does: for every throw a player
// model makes, the cell the shot sticks in (or the cells it clears) as predicted before the
// throw, against the board the game leaves after it.
struct ShotMatch {
  int shots = 0;
  int matched = 0;
  std::vector<std::string> misses;  // one line per shot the model got wrong
};

ShotMatch matchShots(const std::vector<int>& levels, const std::vector<std::uint64_t>& seeds, const PlayerModel& model);

}  // namespace autoplay
