/*
 * Gives the flat board's bounce its two board-specific parts and leaves the walk over the
 * neighbouring bubbles to hopAround. One callback supplies the place a bubble returns to, the
 * other pulses its scale.
 */
#include "game/rules/bubble_shake.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "game/board/bubble.h"
#include "game/board/misc.h"
#include "game/rules/shake_hop.h"

namespace rules {

void BullShake(board::BubbleGrid& grid, board::Index index, const board::LBRect& rect) {
  // Where the bubble of a cell rests, in its parent's space.
  const auto restingPlace = [&rect](board::Bubble& bubble, board::Index cell) {
    const engine::Transform& transform = bubble.gameObject().transform();
    // Taken from the cell and not from the bubble's current place, so a bubble still bouncing from
    // an earlier shot does not drift. Its own z is kept, which preserves the drawing depth.
    const engine::Vec3 world = board::Misc::IndexToPosition(rect, cell, transform.position().z);
    return transform.parent() != nullptr ? transform.parent()->inverseTransformPoint(world) : world;
  };
  const auto squeeze = [](board::Bubble& bubble) {
    // The rescue target's picture is drawn at scale 100.
    const bool target = bubble.type() == board::BubbleType::Color51;
    const float squeezed = target ? 120.0f : 0.9f;
    const float rest = target ? 100.0f : 1.0f;
    engine::GameObject& object = bubble.gameObject();
    engine::scaleTo(object, {.scale = engine::Vec3{squeezed, squeezed, 1}, .time = 0.2f, .easetype = "easeInOutSine"});
    // The delay equals the first tween's time, so the return starts just as the squeeze ends and
    // the pulse lasts 0.4 s.
    engine::scaleTo(object,
                    {.scale = engine::Vec3{rest, rest, 1}, .time = 0.2f, .delay = 0.2f, .easetype = "easeInOutSine"});
  };
  hopAround(grid, index, {.firstHop = 7, .hopStep = 1}, restingPlace, squeeze);
}

}  // namespace rules
