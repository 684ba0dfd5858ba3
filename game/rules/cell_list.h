#pragma once

#include <vector>

#include "game/board/index.h"

namespace rules {

// An ordered list of cells, repeats allowed: what every search returns and every removal takes.
using CellList = std::vector<board::Index>;

}  // namespace rules
