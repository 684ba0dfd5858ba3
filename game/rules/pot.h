#pragma once

#include "game/rules/catch_area.h"

namespace rules {

// A catch pot: every ordinary bubble that lands in it scores `score` and is gone with a splash.
class Pot : public CatchArea {
 protected:
  bool keepsBubbles() const override { return true; }
};

}  // namespace rules
