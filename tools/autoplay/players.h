#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "automation/replay.h"
#include "tools/autoplay/candidates.h"
#include "tools/autoplay/live_game.h"

namespace autoplay {

// The shots worth a look on the board as it stands, best first: the bubble in the slot and,
// where the swap is allowed, the waiting one. Each is worth its own effect and half the best
// the other bubble could do after it (the look-ahead a person makes on the next bubble).
std::vector<Candidate> rankedShots(LiveGame& game, BoardPreview& preview);

// A player that sees what a person sees: the board, the bubble in the slot and the next one.
struct PlayerModel {
  std::string name;
  bool monteCarlo = false;    // else greedy
  float aimNoiseDegrees = 0;  // standard deviation of the aim actually thrown
  // A person's pace on time levels: a look at the board before each throw, and the drag of
  // the aim from where the last throw left it.
  float thinkSeconds = 0;
  float turnSecondsPer90 = 0;
};

PlayerModel casualPlayer();  // greedy
PlayerModel strongPlayer();  // Monte Carlo over the colours still to come

// The next throw of `model`; `rng` is the player's own (aim noise, sampled colours), never the
// game's.
automation::ReplayShot chooseShot(LiveGame& game, const PlayerModel& model, std::mt19937_64& rng);

}  // namespace autoplay
