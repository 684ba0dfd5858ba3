#pragma once

#include <string>

namespace levels {
class Levels;
}

namespace menus {

// Which level first uses each cell code: one line "<level>_<code>" for every level that brings
// in at least one code no earlier level had (its first such code), levels 1 to lastLevel in
// order. Missing levels add nothing; a level that does not parse is named in `problems`.
std::string levelCensus(levels::Levels& levels, int lastLevel, std::string& problems);

}  // namespace menus
