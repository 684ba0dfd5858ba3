// Every sound effect of the game, by the name of the clip field that plays it.
#pragma once

#include <vector>

#include "tools/soundgen/clip.h"

namespace soundgen {

std::vector<Clip> effects();

}  // namespace soundgen
