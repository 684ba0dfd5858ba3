/*
 * Measures how well BoardPreview foresees real throws. For every level and seed, matchShots plays
 * a game with the given model, predicts before each throw which cells will be taken, fires the
 * shot, lets the wheel come to rest and compares the two sets of cells. One LiveGame serves all
 * the games and is started anew for each pair.
 */
#include "tools/autoplay/shot_match.h"

#include <cstdio>
#include <set>
#include <utility>

#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/play/bubble_manager.h"
#include "tools/autoplay/board_preview.h"
#include "tools/autoplay/live_game.h"

namespace autoplay {

namespace {

using Cells = std::set<std::pair<int, int>>;  // row, column

// Records only which cells are taken, so a bubble of another kind in the right cell still counts
// as a match.
Cells cellsOf(const board::BubbleGrid& grid) {
  Cells out;
  for (int row = 0; row < grid.rows(); ++row)
    for (int col = 0; col < grid.cols(); ++col)
      if (grid.Get(row, col) != nullptr) out.insert({row, col});
  return out;
}

// Each entry brings its own leading space, which is why the message has "new%s" without one: cells
// 3,4 and 3,5 give "new 3,4 3,5".
std::string listOf(const Cells& cells) {
  std::string out;
  for (const auto& [row, col] : cells) out += " " + std::to_string(row) + "," + std::to_string(col);
  return out.empty() ? " none" : out;
}

Cells minus(const Cells& a, const Cells& b) {
  Cells out;
  for (const auto& c : a)
    if (b.count(c) == 0) out.insert(c);
  return out;
}

}  // namespace

ShotMatch matchShots(const std::vector<int>& levels, const std::vector<std::uint64_t>& seeds,
                     const PlayerModel& model) {
  ShotMatch out;
  LiveGame game;
  for (int level : levels) {
    for (std::uint64_t seed : seeds) {
      game.start(level, seed);
      // Built from seed, level and kind of model, so a repeated run draws the same noise and
      // colours.
      std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(level) * 7919u + (model.monteCarlo ? 1 : 0));
      // A CommandError ends only this game: shots already counted stay, and the next seed follows.
      // One thrown by start() above would leave the function.
      try {
        // The limit of 400 shots ends a game that is never decided.
        while (game.outcome() == Outcome::playing && game.replay().shots.size() < 400) {
          const automation::ReplayShot shot = chooseShot(game, model, rng);
          const attempt::LevelState& s = game.manager().state();
          // Has to be read before fire(), as it names the bubble about to be thrown.
          board::Bubble* thrown = shot.swap ? s._next.get() : s._shooter.get();
          const int kind = thrown != nullptr ? board::toInt(thrown->type()) : 0;
          const Cells before = cellsOf(game.manager().bubbleGrid());
          std::optional<board::Index> cell;
          // A shot without a landing cell is thus foreseen to leave the board as it was.
          Cells predicted = before;
          {
            // The prediction is made on the game's own grid, so before is copied first and the
            // preview's life ends ahead of the real throw.
            BoardPreview preview(game.manager());
            cell = preview.landing(shot.angle);
            if (cell && thrown != nullptr) {
              preview.apply(*cell, *thrown);
              predicted = cellsOf(game.manager().bubbleGrid());
            }
          }
          const std::size_t shotsBefore = game.replay().shots.size();
          game.fire(shot);
          if (game.replay().shots.size() == shotsBefore) break;  // decided before the throw
          // The model looks at the board once the turn the shot gave the wheel is over.
          int turning = 0;
          if (game.outcome() == Outcome::playing) turning = BoardPreview(game.manager()).framesToRest();
          // Once the game is decided turning stays 0, and no further frames are run.
          for (int i = 0; i < turning; ++i) game.engine().frame(game.engine().time().deltaTime());
          const board::BubbleGrid& grid = game.manager().bubbleGrid();
          const Cells actual = cellsOf(grid);
          ++out.shots;
          // Foreseen: the cells the throw leaves taken, the shot's own and any grown among them.
          const bool same = predicted == actual;
          if (same) {
            ++out.matched;
            continue;
          }
          char line[512];
          // A line that does not fit is cut at 511 characters.
          std::snprintf(line, sizeof line,
                        "level %d seed %llu shot %zu kind %d angle %.2f: foreseen %s, new%s, %zu gone; game: new%s, "
                        "%zu gone",
                        level, static_cast<unsigned long long>(seed), shotsBefore + 1, kind,
                        static_cast<double>(shot.angle), cell ? "parked" : "lost",
                        listOf(minus(predicted, before)).c_str(), minus(before, predicted).size(),
                        listOf(minus(actual, before)).c_str(), minus(before, actual).size());
          out.misses.push_back(line);
        }
      } catch (const automation::CommandError&) {
      }
    }
  }
  return out;
}

}  // namespace autoplay
