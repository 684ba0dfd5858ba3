// Small signal-processing pieces the recipes are built from.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace soundgen {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// Seeded generator of our own, so every run writes the same bytes on every platform.
class Noise {
 public:
  explicit Noise(std::uint64_t seed);
  double next();  // uniform in [-1, 1)

 private:
  std::uint64_t state_;
};

std::uint64_t seedOf(std::string_view text, std::uint64_t salt = 0);

// RBJ biquad; set() may be called per block while sweeping.
class Biquad {
 public:
  enum class Kind { Lowpass, Highpass, Bandpass };
  void set(Kind kind, double hz, double q);
  double process(double x);

 private:
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Mono comb-and-allpass reverb; size 0..1 sets the decay, damp 0..1 the darkness of the tail.
class Reverb {
 public:
  Reverb(double size, double damp);
  double process(double x);

 private:
  struct Comb {
    Buffer line;
    std::size_t pos = 0;
    double store = 0;
  };
  struct Allpass {
    Buffer line;
    std::size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
  double feedback_;
  double damp_;
};

double dbToGain(double db);
double gainToDb(double gain);
double peakOf(const Buffer& b);
double rmsOf(const Buffer& b);
// RMS of the loudest 50 ms window: short clips and long ones compare by how loud they feel.
double loudestWindowRms(const Buffer& b);

// Raised-cosine fades at the two ends so a clip starts and stops without a click.
void fadeEnds(Buffer& b, double inSeconds, double outSeconds);

}  // namespace soundgen
