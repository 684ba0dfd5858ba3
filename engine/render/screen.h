#pragma once

#include "engine/core/vec.h"

namespace engine {

// The game's screen in pixels: the letterboxed view of the current engine's window (or its
// offscreen picture), or the design size 480 x 800 when nothing is set up to draw.
Vec2 screenSize();

}  // namespace engine
