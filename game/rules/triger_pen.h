#pragma once

#include "game/rules/catch_area.h"

namespace rules {

// A post between the pots: ordinary bubbles only make it sound and bounce on to a pot, while
// cores and monster bubbles are caught by it as by a pot.
class TrigerPen : public CatchArea {
 protected:
  bool keepsBubbles() const override { return false; }
};

}  // namespace rules
