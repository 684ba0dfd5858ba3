#pragma once

#include "engine/core/behaviour.h"

namespace engine {

// Children of this element are drawn and hit only inside its rectangle (a scroll view's window).
class RectMask : public Behaviour {};

}  // namespace engine
