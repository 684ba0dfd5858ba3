#include "game/rules/shake_rotate.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble.h"
#include "game/board/bubble_grid.h"
#include "game/board/misc.h"
#include "game/core/g.h"

namespace rules {

void BullShakeRotate(board::BubbleGrid& grid, board::Index index, board::BubbleHost& markers) {
  const int lowestRow = std::max(index.row - 4, 0);
  const int cols = std::min(core::G.cols, grid.cols());
  float a = 7;
  for (int row = index.row; row > lowestRow && row < grid.rows(); --row, a -= 1) {
    float b = 20;
    float c = 0.4f;
    for (int col = 0; col < cols; ++col) {
      const int n = index.col - col;
      if (std::abs(n) > 2) continue;
      board::Bubble* bubble = grid.Get(row, col);
      if (bubble == nullptr) continue;
      engine::GameObject& object = bubble->gameObject();
      engine::Transform& transform = object.transform();

      engine::Vec3 home = transform.localPosition();
      if (object.scene().engine().tweens().count(object) > 0) {
        // A bounce still running has moved it: spring back to its cell's marker, not to here.
        engine::stopTweens(object);
        const engine::Vec3 marker = board::Misc::IndexToRotalPosition({row, col}, markers);
        const float z = home.z;
        home = transform.parent() != nullptr ? transform.parent()->inverseTransformPoint(marker) : marker;
        home.z = z;
      }

      if (bubble->type() != board::BubbleType::Color53) {
        engine::scaleTo(object, {.scale = engine::Vec3{1, 1, 1},
                                 .time = 0.2f,
                                 .easetype = "easeInOutSine",
                                 .oncomplete = "completeAnimation"});
        engine::scaleTo(object, {.scale = engine::Vec3{1.08f, 1.08f, 1},
                                 .time = 0.2f,
                                 .delay = 0.2f,
                                 .easetype = "easeInOutSine",
                                 .oncomplete = "completeAnimation"});
      }
      c -= 0.05f;
      b -= 3;
      const float x = n >= 0 ? home.x - a : home.x + a;
      engine::moveTo(
          object,
          {.position = engine::Vec3{x, home.y + b, home.z}, .time = c, .easetype = "easeOutQuad", .islocal = true});
      engine::moveTo(object, {.position = home, .time = c, .delay = c, .easetype = "easeOutBack", .islocal = true});
    }
  }
}

}  // namespace rules
