/*
 * Starts a short bounce around a parked bubble: each bubble in reach gets two moves, out and back,
 * which play on after the call returns. Height and duration shrink from left to right within a
 * row, sideways reach from row to row.
 */
#include "game/rules/shake_hop.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/core/g.h"

namespace rules {

void hopAround(board::BubbleGrid& grid, board::Index index, HopStrength strength,
               const std::function<engine::Vec3(board::Bubble&, board::Index)>& restingPlace,
               const std::function<void(board::Bubble&)>& squeeze) {
  const int lowestRow = std::max(index.row - 4, 0);
  const int cols = std::min(core::G.cols, grid.cols());
  float a = 7;
  // Parked in row 6, the loop takes rows 6, 5, 4 and 3, moving bubbles 7, 6, 5 and 4 units
  // sideways; parked in row 2, it takes only 2 and 1.
  for (int row = index.row; row > lowestRow && row < grid.rows(); --row, a -= 1) {
    float b = strength.firstHop + strength.hopStep;
    float c = 0.4f;
    for (int col = 0; col < cols; ++col) {
      const int n = index.col - col;
      if (std::abs(n) > 2) continue;
      board::Bubble* bubble = grid.Get(row, col);
      if (bubble == nullptr) continue;
      engine::GameObject& object = bubble->gameObject();

      engine::Vec3 home = object.transform().localPosition();
      if (object.scene().engine().tweens().count(object) > 0) {
        engine::stopTweens(object);
        const float z = home.z;
        home = restingPlace(*bubble, {row, col});
        home.z = z;
      }

      // Comes after stopTweens, which would otherwise stop the new scale pulse too.
      squeeze(*bubble);
      // Gaps use up no step: the first bubble found takes 0.35 s each way, the next 0.3 s.
      c -= 0.05f;
      b -= strength.hopStep;
      const float x = n >= 0 ? home.x - a : home.x + a;
      engine::moveTo(
          object,
          {.position = engine::Vec3{x, home.y + b, home.z}, .time = c, .easetype = "easeOutQuad", .islocal = true});
      engine::moveTo(object, {.position = home, .time = c, .delay = c, .easetype = "easeOutBack", .islocal = true});
    }
  }
}

}  // namespace rules
