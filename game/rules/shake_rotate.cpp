/*
 * Fits the shared bounce to the wheel by handing hopAround two callbacks, one for the place where
 * a bubble settles and one for its scale pulse. Both are called before hopAround returns, so the
 * captured `markers` need only live through this call.
 */
#include "game/rules/shake_rotate.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble.h"
#include "game/board/misc.h"
#include "game/rules/shake_hop.h"

namespace rules {

void BullShakeRotate(board::BubbleGrid& grid, board::Index index, board::BubbleHost& markers) {
  // The cell's marker turns with the wheel, so it is where the bubble rests now.
  const auto restingPlace = [&markers](board::Bubble& bubble, board::Index cell) {
    const engine::Transform& transform = bubble.gameObject().transform();
    const engine::Vec3 marker = board::Misc::IndexToRotalPosition(cell, markers);
    // hopAround moves bubbles in their parent's space, while the marker is a world point.
    // Unconverted, a bubble would spring back to the wrong place once the wheel has turned.
    return transform.parent() != nullptr ? transform.parent()->inverseTransformPoint(marker) : marker;
  };
  const auto squeeze = [](board::Bubble& bubble) {
    if (bubble.type() == board::BubbleType::Color53) return;
    engine::GameObject& object = bubble.gameObject();
    engine::scaleTo(
        object,
        {.scale = engine::Vec3{1, 1, 1}, .time = 0.2f, .easetype = "easeInOutSine", .oncomplete = "completeAnimation"});
    engine::scaleTo(object, {.scale = engine::Vec3{1.08f, 1.08f, 1},
                             .time = 0.2f,
                             .delay = 0.2f,
                             .easetype = "easeInOutSine",
                             .oncomplete = "completeAnimation"});
  };
  hopAround(grid, index, {.firstHop = 17, .hopStep = 3}, restingPlace, squeeze);
}

}  // namespace rules
