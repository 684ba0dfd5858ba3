#include "tools/autoplay/shot_match.h"

#include <cstdio>
#include <set>
#include <tuple>

#include "engine/core/ref.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/play/bubble_manager.h"
#include "tools/autoplay/board_preview.h"
#include "tools/autoplay/live_game.h"

namespace autoplay {

namespace {

using Cells = std::set<std::pair<int, int>>;  // row, column

Cells cellsOf(const board::BubbleGrid& grid) {
  Cells out;
  for (int row = 0; row < grid.rows(); ++row)
    for (int col = 0; col < grid.cols(); ++col)
      if (grid.Get(row, col) != nullptr) out.insert({row, col});
  return out;
}

std::optional<board::Index> cellHolding(const board::BubbleGrid& grid, const board::Bubble* bubble) {
  for (int row = 0; row < grid.rows(); ++row)
    for (int col = 0; col < grid.cols(); ++col)
      if (bubble != nullptr && grid.Get(row, col) == bubble) return board::Index(row, col);
  return std::nullopt;
}

std::string nameOf(const std::optional<board::Index>& cell) {
  return cell ? std::to_string(cell->row) + "," + std::to_string(cell->col) : "-";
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
      std::mt19937_64 rng(seed * 1000003u + static_cast<std::uint64_t>(level) * 7919u + (model.monteCarlo ? 1 : 0));
      try {
        while (game.outcome() == Outcome::playing && game.replay().shots.size() < 400) {
          const automation::ReplayShot shot = chooseShot(game, model, rng);
          const attempt::LevelState& s = game.manager().state();
          board::Bubble* thrown = shot.swap ? s._next.get() : s._shooter.get();
          // A burst shot is destroyed and its address may be used again.
          const engine::Ref<board::Bubble> thrownAfter(thrown);
          const int kind = thrown != nullptr ? board::toInt(thrown->type()) : 0;
          const Cells before = cellsOf(game.manager().bubbleGrid());
          std::optional<board::Index> cell;
          Cells predictedGone;
          std::optional<board::Index> predictedStuck;
          {
            BoardPreview preview(game.manager());
            cell = preview.landing(shot.angle);
            if (cell && thrown != nullptr) {
              preview.apply(*cell, *thrown);
              predictedGone = minus(before, cellsOf(game.manager().bubbleGrid()));
              predictedStuck = cellHolding(game.manager().bubbleGrid(), thrown);
            }
          }
          const std::size_t shotsBefore = game.replay().shots.size();
          game.fire(shot);
          if (game.replay().shots.size() == shotsBefore) break;  // decided before the throw
          // The model looks at the board once the turn the shot gave the wheel is over.
          int turning = 0;
          if (game.outcome() == Outcome::playing) turning = BoardPreview(game.manager()).framesToRest();
          for (int i = 0; i < turning; ++i) game.engine().frame(game.engine().time().deltaTime());
          const board::BubbleGrid& grid = game.manager().bubbleGrid();
          const std::optional<board::Index> stuck = cellHolding(grid, thrownAfter.get());
          const Cells gone = minus(before, cellsOf(grid));
          ++out.shots;
          // Foreseen: the shot held in the same cell or gone as foreseen, and the same bubbles gone.
          const bool same = predictedStuck == stuck && predictedGone == gone;
          if (same) {
            ++out.matched;
            continue;
          }
          char line[512];
          std::snprintf(line, sizeof line,
                        "level %d seed %llu shot %zu kind %d angle %.2f: foreseen %s, held in %s, %zu gone; game: held "
                        "in %s, %zu gone",
                        level, static_cast<unsigned long long>(seed), shotsBefore + 1, kind,
                        static_cast<double>(shot.angle), cell ? "parked" : "lost", nameOf(predictedStuck).c_str(),
                        predictedGone.size(), nameOf(stuck).c_str(), gone.size());
          out.misses.push_back(line);
        }
      } catch (const automation::CommandError&) {
      }
    }
  }
  return out;
}

}  // namespace autoplay
