#pragma once

#include "engine/core/vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// One finger (or the left mouse button, or the keyboard aim) in screen pixels: origin at the
// bottom left of the view, y up.
struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Ended;
};

}  // namespace engine
