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

// Shots and seconds added to what the level gives (none: the level as it stands).
struct BudgetLift {
  int shots = 0;
  int seconds = 0;
};
// Enough that only a stuck game runs out.
constexpr BudgetLift kLifted{300, 900};

// A player model's whole game of `level` on `seed`, until the game decides it. The model never
// sees the shots or seconds left, so a lifted game throws what the level's own would have,
// until that one would have run out; its `needed` says when that was.
BotGame playGame(LiveGame& game, int level, std::uint64_t seed, const PlayerModel& model, BudgetLift lift = {});

struct OracleLimits {
  std::chrono::seconds time{30};
  int tries = 4000;   // whole games tried before giving up; the time cap ends long ones
  int branching = 3;  // the ranks a try may stray to at a throw
};

// The oracle knows the seeded bubbles: it plays the real game itself, each try a whole game in
// a copy of this process, so every throw it makes is the game's own. A win is a proof; running
// out of tries or time proves nothing (timedOut tells which). A win comes with its replay.
BotGame proveLevel(LiveGame& game, int level, std::uint64_t seed, const OracleLimits& limits);

}  // namespace autoplay
