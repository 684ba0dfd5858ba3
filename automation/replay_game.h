#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "automation/aim_point.h"
#include "automation/answer.h"
#include "automation/console.h"
#include "automation/replay.h"

namespace automation {

// The steps that bots and replays share, so that a recorded game plays back exactly as it
// was played. Each throws CommandError naming what failed.

// A player who has seen every guide and has lives to spend, then the seeded level, up to the
// first aim.
void startReplayGame(Console& console, int level, std::uint64_t seed);

// One throw: the swap if asked, the bubble at rest in its slot, the wait, then the shot and
// its settle. The shot's answer (settled, outcome); none when the level was decided before
// the bubble left.
std::optional<Json> playReplayShot(Console& console, const ReplayShot& shot);

// Where a finger can aim in the level being played, as the screen stands now.
FingerAim fingerAim(Console& console);

// After a win: the game's own win timeline (the bonus shots, the panel) until the stars are
// set. False if the panel never came.
bool finishWin(Console& console);

// A console command that must succeed.
Json mustAnswer(Console& console, const std::string& line);

// A whole replay from the start; the state answer at its end. Stops early once the level is
// decided.
Json playReplay(Console& console, const Replay& replay);

}  // namespace automation
