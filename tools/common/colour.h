#pragma once
// Colours for the generated pictures: from 0xrrggbb or "#rrggbb", mixed, written back as
// #rrggbb (the only colour form every renderer we target reads).
#include <string>

namespace drawing {

struct Colour {
  double r = 0, g = 0, b = 0;  // 0..255

  static Colour hex(unsigned value);
  static Colour hex(const std::string& text);  // throws std::invalid_argument unless "#rrggbb"
  std::string str() const;
  Colour mix(const Colour& other, double t) const;  // t = 0 keeps this, 1 gives other
  Colour darker(double amount) const;               // towards black
  Colour lighter(double amount) const;              // towards white
  Colour grey() const;                              // same lightness, no hue
};

}  // namespace drawing
