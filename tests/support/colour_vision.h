#pragma once

// Colour maths for checking that colours stay apart: sRGB to CIELAB (D65), the CIEDE2000
// difference, and the simulation of dichromat vision by Machado, Oliveira and Fernandes (2009)
// at severity 1.0.

#include <array>
#include <string_view>

namespace testsupport {

struct Lab {
  double L = 0, a = 0, b = 0;
};

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions{Vision::Normal, Vision::Protanopia, Vision::Deuteranopia,
                                                Vision::Tritanopia};
std::string_view visionName(Vision vision);

// An sRGB colour (0..255 per channel) as it looks with that vision, in CIELAB.
Lab seenAs(Vision vision, double r, double g, double b);

double ciede2000(const Lab& x, const Lab& y);

}  // namespace testsupport
