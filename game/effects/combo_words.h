#pragma once

#include <string_view>

namespace effects {

// The name a run of bursting shots earns, growing with the combo counter: nothing for a
// first burst, "Nice!" for the second, up to "Glimmering!" for the fifth, which loads the
// reward bubble.
std::string_view comboWord(int combo);

// The combo name's size in world units: each step of the run reads bigger.
float comboFontSize(int combo);

}  // namespace effects
