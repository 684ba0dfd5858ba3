#pragma once

#include <string>
#include <vector>

namespace levelgen {

// Disagreements inside the plan table and between it and the guide table,
// one readable line each; empty when the plan holds together.
std::vector<std::string> planProblems();

}  // namespace levelgen
