#include "game/rules/bubble_shake.h"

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
namespace {

// Where the bubble of `cell` rests, in its parent's space: a bounce that is still running has
// moved it, and springing back to that spot would leave it off its cell for good.
engine::Vec3 restingPlace(const engine::Transform& transform, board::Index cell, const board::LBRect& rect) {
  const engine::Vec3 local = transform.localPosition();
  engine::Vec3 world = board::Misc::IndexToPosition(rect, cell, transform.position().z);
  engine::Vec3 home = transform.parent() != nullptr ? transform.parent()->inverseTransformPoint(world) : world;
  home.z = local.z;
  return home;
}

}  // namespace

void BullShake(board::BubbleGrid& grid, board::Index index, const board::LBRect& rect) {
  const int lowestRow = std::max(index.row - 4, 0);
  const int cols = std::min(core::G.cols, grid.cols());
  float a = 7;
  for (int row = index.row; row > lowestRow && row < grid.rows(); --row, a -= 1) {
    float b = 8;
    float c = 0.4f;
    for (int col = 0; col < cols; ++col) {
      const int n = index.col - col;
      if (std::abs(n) > 2) continue;
      board::Bubble* bubble = grid.Get(row, col);
      if (bubble == nullptr) continue;
      engine::GameObject& object = bubble->gameObject();
      engine::Transform& transform = object.transform();

      // The rescue target's picture is drawn at scale 100.
      const bool target = bubble->type() == board::BubbleType::Color51;
      const float squeezed = target ? 120.0f : 0.9f;
      const float rest = target ? 100.0f : 1.0f;

      engine::Vec3 home = transform.localPosition();
      if (object.scene().engine().tweens().count(object) > 0) {
        engine::stopTweens(object);
        home = restingPlace(transform, {row, col}, rect);
      }

      engine::scaleTo(object,
                      {.scale = engine::Vec3{squeezed, squeezed, 1}, .time = 0.2f, .easetype = "easeInOutSine"});
      engine::scaleTo(object,
                      {.scale = engine::Vec3{rest, rest, 1}, .time = 0.2f, .delay = 0.2f, .easetype = "easeInOutSine"});
      c -= 0.05f;
      b -= 1;
      const float x = n >= 0 ? home.x - a : home.x + a;
      engine::moveTo(
          object,
          {.position = engine::Vec3{x, home.y + b, home.z}, .time = c, .easetype = "easeOutQuad", .islocal = true});
      engine::moveTo(object, {.position = home, .time = c, .delay = c, .easetype = "easeOutBack", .islocal = true});
    }
  }
}

}  // namespace rules
