#pragma once
// Colours for the generated pictures: parsed from #rrggbb, mixed, written back as #rrggbb
// (the only colour form every renderer we target reads).
#include <string>

namespace uiartgen {

struct Colour {
  double r = 0, g = 0, b = 0;  // 0..255

  static Colour hex(const std::string& text);
  std::string str() const;
  Colour mix(const Colour& other, double t) const;  // t = 0 keeps this, 1 gives other
  Colour darker(double amount) const;               // towards black
  Colour lighter(double amount) const;              // towards white
  Colour grey() const;                              // same lightness, no hue
};

}  // namespace uiartgen
