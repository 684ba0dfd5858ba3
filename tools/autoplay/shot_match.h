#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/autoplay/players.h"

namespace autoplay {

// How often the bots' shot model foresees what the game then does: for every throw a player
// model makes, the cells left taken as predicted before the throw (the shot's own, what it
// clears or grows, what falls and what the wheel turns out), against the board the game leaves
// once the throw and the wheel's turn are over.
struct ShotMatch {
  int shots = 0;
  int matched = 0;
  std::vector<std::string> misses;  // one line per shot the model got wrong
};

ShotMatch matchShots(const std::vector<int>& levels, const std::vector<std::uint64_t>& seeds, const PlayerModel& model);

}  // namespace autoplay
