/*
 * Maps the combo counter onto the steps 2 to 5. A combo of 7 counts as 5: "Glimmering!" at size 40
 * + 8 * 3 = 64.
 */
#include "game/effects/combo_words.h"

#include <algorithm>
#include <array>

namespace effects {

std::string_view comboWord(int combo) {
  static constexpr std::array<std::string_view, 4> kWords{"Nice!", "Cool!", "Great!", "Glimmering!"};
  if (combo < 2) return {};
  return kWords[static_cast<std::size_t>(std::min(combo, 5) - 2)];
}

float comboFontSize(int combo) { return 40 + 8 * float(std::clamp(combo, 2, 5) - 2); }

}  // namespace effects
