/*
 * Provides the sample-level maths for rendering a clip: repeatable noise, filtering, reverb, level
 * measurement and end fades. Biquad and Reverb keep history between process calls, so one object
 * serves one stream, fed in order. The measuring functions only read a buffer, while fadeEnds
 * changes it in place.
 */
#include "tools/soundgen/dsp.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Xorshift maps zero to zero for ever, so a zero seed is swapped for a fixed nonzero one.
Noise::Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

double Noise::next() {
  // xorshift64*
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
  // The top 53 bits fit a double exactly. Scaling gives 0 up to just under 2, so 0 becomes -1 and
  // 2^52 becomes 0.
  return static_cast<double>(r >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

std::uint64_t seedOf(std::string_view text, std::uint64_t salt) {
  std::uint64_t h = std::uint64_t{1469598103934665603} ^ (salt * std::uint64_t{0x100000001B3});
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

void Biquad::set(Kind kind, double hz, double q) {
  // The upper limit is 19845 Hz, below half the sample rate. The filter history is left alone, so
  // a sweep carries on without a restart.
  hz = std::clamp(hz, 10.0, 0.45 * kRate);
  q = std::max(q, 0.1);
  const double w = 2 * kPi * hz / kRate;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2 * q);
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind) {
    case Kind::Lowpass: b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2; break;
    case Kind::Highpass: b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2; break;
    case Kind::Bandpass:  // unity gain at the centre
      b0 = alpha, b1 = 0, b2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0;
  a1_ = -2 * cw / a0, a2_ = (1 - alpha) / a0;
}

double Biquad::process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  // Oldest first: copying x into x1_ before x1_ moves to x2_ would lose a sample.
  x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
  return y;
}

// Feedback runs from 0.70 to 0.98, staying under 1 so that the combs die away. A size of 0.5 gives
// 0.84.
Reverb::Reverb(double size, double damp)
    : feedback_(0.70 + 0.28 * std::clamp(size, 0.0, 1.0)), damp_(std::clamp(damp, 0.0, 1.0) * 0.4) {
  // The unequal delays, about 25 to 37 ms, keep the echoes from piling up on one pitch.
  for (std::size_t n : {1116u, 1188u, 1277u, 1356u, 1422u, 1491u, 1557u, 1617u}) combs_.push_back({Buffer(n, 0.0)});
  for (std::size_t n : {556u, 441u, 341u, 225u}) allpasses_.push_back({Buffer(n, 0.0)});
}

double Reverb::process(double x) {
  double out = 0;
  const double in = x * 0.1;
  for (Comb& c : combs_) {
    const double y = c.line[c.pos];
    c.store = y * (1 - damp_) + c.store * damp_;
    c.line[c.pos] = in + c.store * feedback_;
    c.pos = (c.pos + 1) % c.line.size();
    out += y;
  }
  for (Allpass& a : allpasses_) {
    const double delayed = a.line[a.pos];
    a.line[a.pos] = out + delayed * 0.5;
    out = delayed - out;
    a.pos = (a.pos + 1) % a.line.size();
  }
  return out;
}

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
double gainToDb(double gain) { return gain > 0 ? 20.0 * std::log10(gain) : -200.0; }

double peakOf(const Buffer& b) {
  double p = 0;
  for (double v : b) p = std::max(p, std::abs(v));
  return p;
}

double rmsOf(const Buffer& b) {
  if (b.empty()) return 0;
  double sum = 0;
  for (double v : b) sum += v * v;
  return std::sqrt(sum / static_cast<double>(b.size()));
}

double loudestWindowRms(const Buffer& b) {
  const std::size_t window = kRate / 20;
  if (b.size() <= window) return rmsOf(b);
  double sum = 0, best = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    sum += b[i] * b[i];
    // The sum covers the last 2205 samples: add the new square, then drop the one leaving.
    if (i >= window) sum -= b[i - window] * b[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  // Rounding in the running sum may dip below zero, which sqrt must not see.
  return std::sqrt(std::max(best, 0.0) / static_cast<double>(window));
}

void fadeEnds(Buffer& b, double inSeconds, double outSeconds) {
  const std::size_t n = b.size();
  const std::size_t in = std::min(n, static_cast<std::size_t>(inSeconds * kRate));
  const std::size_t out = std::min(n, static_cast<std::size_t>(outSeconds * kRate));
  for (std::size_t i = 0; i < in; ++i)
    b[i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(in));
  // Runs backwards from the last sample, which gets gain 0. In a clip shorter than both fades
  // together, the overlap is scaled twice.
  for (std::size_t i = 0; i < out; ++i) {
    b[n - 1 - i] *= 0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(out));
  }
}

}  // namespace soundgen
