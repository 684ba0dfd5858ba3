/*
 * Converts colours between hex notation and channels held as doubles from 0 to 255, and derives
 * new colours from them without rounding until str() writes them out.
 */
#include "tools/common/colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace drawing {

Colour Colour::hex(unsigned v) { return {double((v >> 16) & 0xff), double((v >> 8) & 0xff), double(v & 0xff)}; }

Colour Colour::hex(const std::string& text) {
  unsigned v = 0;
  // The length and digits are checked first, because sscanf alone would accept shorter or signed
  // numbers.
  if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos ||
      std::sscanf(text.c_str() + 1, "%06x", &v) != 1) {
    throw std::invalid_argument("bad colour '" + text + "'");
  }
  return hex(v);
}

std::string Colour::str() const {
  // Clamping keeps each channel to two digits, so the text and its terminator exactly fill buf.
  auto c = [](double v) { return unsigned(std::lround(std::clamp(v, 0.0, 255.0))); };
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c(r), c(g), c(b));
  return buf;
}

Colour Colour::mix(const Colour& o, double t) const {
  return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
}

Colour Colour::darker(double amount) const { return mix({0, 0, 0}, amount); }
Colour Colour::lighter(double amount) const { return mix({255, 255, 255}, amount); }

Colour Colour::grey() const {
  const double y = 0.299 * r + 0.587 * g + 0.114 * b;
  return {y, y, y};
}

}  // namespace drawing
