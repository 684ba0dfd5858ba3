#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "automation/replay.h"
#include "tools/autoplay/game_result.h"
#include "tools/autoplay/live_game.h"
#include "tools/autoplay/players.h"

namespace autoplay {

struct BotGame {
  GameResult result;
  automation::Replay replay;
};

// A player model's whole game of `level` on `seed`, until the game decides it.
BotGame playGame(LiveGame& game, int level, std::uint64_t seed, const PlayerModel& model);

struct OracleLimits {
  std::chrono::seconds time{30};
  int tries = 400;    // whole games tried before giving up
  int branching = 3;  // the ranks a try may stray to at a throw
};

// The oracle knows the seeded bubbles: it plays the real game itself, each try a whole game in
// a copy of this process, so every throw it makes is the game's own. A win is a proof; running
// out of tries or time proves nothing (timedOut tells which). A win comes with its replay.
BotGame proveLevel(LiveGame& game, int level, std::uint64_t seed, const OracleLimits& limits);

}  // namespace autoplay
