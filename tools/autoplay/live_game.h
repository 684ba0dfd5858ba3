#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "automation/aim_point.h"
#include "automation/console.h"
#include "automation/replay.h"
#include "engine/core/engine.h"
#include "game/board/bubble_type.h"

namespace play {
class BubbleManager;
}

namespace autoplay {

enum class Outcome { playing, won, lost };

// The real game, headless and in this process, on the virtual clock: the same engine, scenes
// and rules a player gets, driven through the console as replays are, so every game it plays
// is recorded as a replay that comes out the same.
class LiveGame {
 public:
  LiveGame();
  ~LiveGame();
  LiveGame(const LiveGame&) = delete;
  LiveGame& operator=(const LiveGame&) = delete;

  // A fresh attempt of `level` on `seed`, up to the first aim. Throws automation::CommandError.
  void start(int level, std::uint64_t seed);
  // One throw, recorded unless the level was decided before it left. Throws
  // automation::CommandError.
  void fire(const automation::ReplayShot& shot);
  // After a win, runs the game's win timeline until its stars are set.
  void finishWin();
  // Far more shots, or seconds on time levels, than the level gives, so a game runs until it
  // is won or stuck and shows what the win needed.
  void liftBudget(int shots, int seconds);

  play::BubbleManager& manager();
  engine::Engine& engine() { return engine_; }
  Outcome outcome();
  int goalType() const;
  int shotsLeft() const;
  float secondsLeft();  // time levels
  float score() const;
  float maxScore() const;
  // Bodies each pot has scored this attempt, left to right.
  std::array<int, 5> potCatches();
  // Whole seconds gone on a time level, and whether the next one has begun to gather.
  int secondsGone();
  bool secondBegun();
  int stars() const;
  int goalCurrent();
  int goalQuantity();
  board::BubbleType shooter();
  std::optional<board::BubbleType> next();
  // The swap button is shown and the two bubbles can change places.
  bool canSwap();
  // Where a finger can aim as the screen stands: the HUD leaves a point of the ray free to press.
  automation::FingerAim fingerAim();

  const automation::Replay& replay() const { return replay_; }

 private:
  engine::Engine engine_;
  std::unique_ptr<automation::Console> console_;
  automation::Replay replay_;
};

// The game's drivers for a headless run, unless the caller chose others.
void useHeadlessDrivers();

}  // namespace autoplay
