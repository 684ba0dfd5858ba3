#pragma once

#include <string>

namespace contactsheet {

// Path of the font file that fontconfig picks for a pattern such as "DejaVu Sans:bold",
// or an empty string when nothing matches.
std::string findFontFile(const std::string& pattern);

}  // namespace contactsheet
