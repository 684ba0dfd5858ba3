// A sound effect recipe: named layers in a space, rendered to a clean, level-matched clip.
#pragma once

#include <initializer_list>
#include <string>

#include "tools/soundgen/layer.h"

namespace soundgen {

// Reverb around a recipe; `tail` seconds are added after the last layer for it to ring out.
struct Space {
  double size = 0;
  double damp = 0.3;
  double mix = 0;
  double tail = 0;
};

inline constexpr Space kDry{};
inline constexpr Space kSmallRoom{0.35, 0.4, 0.2, 0.35};
inline constexpr Space kRoom{0.5, 0.35, 0.25, 0.5};

struct Clip {
  std::string name;    // the file name, the clip field's name
  std::string sounds;  // what it sounds like, for the listing
  Layers layers;
  Space space;
};

Clip clip(std::string name, std::string sounds, std::initializer_list<Part> parts, Space space = kDry);

// Effects share one loudness: the loudest 50 ms sits at this RMS, peaks stay under the ceiling.
inline constexpr double kEffectRmsDb = -15;
inline constexpr double kEffectPeakDb = -1;
inline constexpr double kTailDb = -34;  // tails are cut this far under the peak

Buffer renderClip(const Clip& c);

// Gain that brings `level` to `targetDb` without lifting the peak above `ceilingDb`.
double levelGain(double level, double peak, double targetDb, double ceilingDb);

}  // namespace soundgen
