// One voice of a recipe: an oscillator or noise with its envelope, pitch sweep and filter.
// Written as a chain that reads like a patch sheet:
//   sine(620).to(1150, 0.04).decay(0.02).len(0.08).gain(0.8)
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tools/soundgen/dsp.h"

namespace soundgen {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, Lowpass, Highpass, Bandpass };

struct Layer {
  Wave wave = Wave::Sine;
  double start = 0;         // seconds into the clip
  double length = 0.1;      // seconds, release included
  double hz = 440;          // pitch at the start (ignored by noise)
  double endHz = 0;         // pitch the sweep ends on; 0 keeps the pitch
  double sweepS = 0;        // sweep time; 0 sweeps over the whole length
  double attackS = 0.002;   // raised-cosine rise
  double decayS = 0;        // exponential decay time constant; 0 holds until the release
  double releaseS = 0.006;  // raised-cosine fall at the end of the length
  double level = 1;
  double vibRate = 0, vibSemis = 0;               // pitch wobble
  double tremRate = 0, tremDepth = 0;             // loudness wobble
  double fmRatio = 0, fmIndex = 0, fmDecayS = 0;  // sine modulator for bells and metal
  double driveAmt = 0;                            // tanh saturation after the envelope
  double pulseWidth = 0.5;                        // square only
  Filter filter = Filter::None;
  double cutoff = 1000, cutoffEnd = 0, q = 0.707;
  bool steepFilter = false;  // the filter twice over: twice the slope

  Layer at(double seconds) const;
  Layer len(double seconds) const;
  Layer to(double targetHz, double overSeconds = 0) const;
  Layer attack(double seconds) const;
  Layer decay(double timeConstant) const;
  Layer release(double seconds) const;
  Layer gain(double g) const;
  Layer vibrato(double rate, double semitones) const;
  Layer tremolo(double rate, double depth) const;
  Layer fm(double ratio, double index, double decaySeconds = 0) const;
  Layer drive(double amount) const;
  Layer width(double pulse) const;
  Layer lowpass(double hz, double endHz = 0, double q = 0.707) const;
  Layer highpass(double hz, double endHz = 0, double q = 0.707) const;
  Layer bandpass(double hz, double q, double endHz = 0) const;
  Layer steep() const;
};

Layer sine(double hz);
Layer triangle(double hz);
Layer square(double hz);
Layer saw(double hz);
Layer noise();

using Layers = std::vector<Layer>;

// A piece of a recipe: one layer or a group made by a helper; lets a recipe list both.
struct Part {
  Layers layers;
  Part(const Layer& layer) : layers{layer} {}       // NOLINT: implicit on purpose
  Part(Layers group) : layers(std::move(group)) {}  // NOLINT
};

Layers join(std::initializer_list<Part> parts);

// The samples of one layer, from its start (length × rate samples).
Buffer render(const Layer& layer, std::uint64_t seed);

// Adds every layer of a group at its start; the buffer grows as needed.
void mixInto(Buffer& out, const Layers& group, std::uint64_t seed);

}  // namespace soundgen
