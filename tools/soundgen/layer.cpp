/*
 * Builds layer descriptions and turns them into samples. Each chained setter returns a changed
 * copy, so the order of a chain matters only when two calls write the same fields. Rendering has
 * its own fixed order: oscillator or noise, filter, envelope, drive, level. Mixing renders each
 * layer of a group with its own seed and adds it to a shared buffer at the layer's start.
 */
#include "tools/soundgen/layer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

Layer withWave(Wave wave, double hz) {
  Layer l;
  l.wave = wave;
  l.hz = hz;
  return l;
}

// PolyBLEP step correction: keeps the saw and square from aliasing at high notes.
double blep(double t, double dt) {
  // Here t is a phase in cycles and dt the phase step per sample, so only the samples next to the
  // jump change. The correction nears 1 just before the wrap and is -1 right at it, which brings
  // both sides of the saw's jump to 0.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

double wrap(double x) { return x - std::floor(x); }

double oscillator(const Layer& l, double phase, double dt) {
  switch (l.wave) {
    case Wave::Sine: return std::sin(2 * kPi * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
    case Wave::Saw: return 2 * phase - 1 - blep(phase, dt);
    case Wave::Square: {
      double v = phase < l.pulseWidth ? 1 : -1;
      // The upward edge is at phase 0. The downward one is at pulseWidth, so the phase is shifted
      // to put that edge at 0 and its correction is subtracted.
      v += blep(phase, dt) - blep(wrap(phase + 1 - l.pulseWidth), dt);
      return v;
    }
    case Wave::Noise: return 0;
  }
  return 0;
}

double sweep(double from, double to, double t, double over) {
  // A target of 0 means no sweep. Otherwise the value moves by equal ratios in equal times, so 140
  // to 48 passes about 82 halfway, and it holds the target once the time is up.
  if (to <= 0 || from <= 0) return from;
  const double k = over > 0 ? std::min(t / over, 1.0) : 1.0;
  return from * std::pow(to / from, k);
}

// The stages multiply, so an attack and a release that overlap in a short layer still join
// smoothly. Decay counts from the end of the attack and release counts back from the end of the
// length. Tremolo only dips, between full level and 1 - tremDepth.
double envelope(const Layer& l, double t) {
  double e = 1;
  if (l.attackS > 0 && t < l.attackS) e = 0.5 - 0.5 * std::cos(kPi * t / l.attackS);
  if (l.decayS > 0 && t > l.attackS) e *= std::exp(-(t - l.attackS) / l.decayS);
  const double untilEnd = l.length - t;
  if (l.releaseS > 0 && untilEnd < l.releaseS) e *= 0.5 - 0.5 * std::cos(kPi * std::max(untilEnd, 0.0) / l.releaseS);
  if (l.tremDepth > 0) e *= 1 - l.tremDepth * (0.5 - 0.5 * std::cos(2 * kPi * l.tremRate * t));
  return e;
}

Biquad::Kind kindOf(Filter f) {
  switch (f) {
    case Filter::Highpass: return Biquad::Kind::Highpass;
    case Filter::Bandpass: return Biquad::Kind::Bandpass;
    default: return Biquad::Kind::Lowpass;
  }
}

}  // namespace

Layer sine(double hz) { return withWave(Wave::Sine, hz); }
Layer triangle(double hz) { return withWave(Wave::Triangle, hz); }
Layer square(double hz) { return withWave(Wave::Square, hz); }
Layer saw(double hz) { return withWave(Wave::Saw, hz); }
Layer noise() { return withWave(Wave::Noise, 0); }

Layer Layer::at(double seconds) const {
  Layer l = *this;
  l.start = seconds;
  return l;
}
Layer Layer::len(double seconds) const {
  Layer l = *this;
  l.length = seconds;
  return l;
}
Layer Layer::to(double targetHz, double overSeconds) const {
  Layer l = *this;
  l.endHz = targetHz;
  l.sweepS = overSeconds;
  return l;
}
Layer Layer::attack(double seconds) const {
  Layer l = *this;
  l.attackS = seconds;
  return l;
}
Layer Layer::decay(double timeConstant) const {
  Layer l = *this;
  l.decayS = timeConstant;
  return l;
}
Layer Layer::release(double seconds) const {
  Layer l = *this;
  l.releaseS = seconds;
  return l;
}
Layer Layer::gain(double g) const {
  Layer l = *this;
  l.level = g;
  return l;
}
Layer Layer::vibrato(double rate, double semitones) const {
  Layer l = *this;
  l.vibRate = rate;
  l.vibSemis = semitones;
  return l;
}
Layer Layer::tremolo(double rate, double depth) const {
  Layer l = *this;
  l.tremRate = rate;
  l.tremDepth = depth;
  return l;
}
Layer Layer::fm(double ratio, double index, double decaySeconds) const {
  Layer l = *this;
  l.fmRatio = ratio;
  l.fmIndex = index;
  l.fmDecayS = decaySeconds;
  return l;
}
Layer Layer::drive(double amount) const {
  Layer l = *this;
  l.driveAmt = amount;
  return l;
}
Layer Layer::width(double pulse) const {
  Layer l = *this;
  l.pulseWidth = pulse;
  return l;
}
Layer Layer::lowpass(double from, double to, double resonance) const {
  Layer l = *this;
  // A layer has one filter: a later filter call replaces an earlier one, settings included.
  l.filter = Filter::Lowpass, l.cutoff = from, l.cutoffEnd = to, l.q = resonance;
  return l;
}
Layer Layer::highpass(double from, double to, double resonance) const {
  Layer l = *this;
  l.filter = Filter::Highpass, l.cutoff = from, l.cutoffEnd = to, l.q = resonance;
  return l;
}
// Resonance comes before the end frequency here, unlike in lowpass and highpass.
Layer Layer::bandpass(double from, double resonance, double to) const {
  Layer l = *this;
  l.filter = Filter::Bandpass, l.cutoff = from, l.cutoffEnd = to, l.q = resonance;
  return l;
}

Layer Layer::steep() const {
  Layer l = *this;
  l.steepFilter = true;
  return l;
}

Layers join(std::initializer_list<Part> parts) {
  Layers all;
  for (const Part& p : parts) all.insert(all.end(), p.layers.begin(), p.layers.end());
  return all;
}

Buffer render(const Layer& l, std::uint64_t seed) {
  // A negative length gives an empty buffer, and a fraction of a sample is dropped.
  const auto n = static_cast<std::size_t>(std::max(0.0, l.length) * kRate);
  Buffer out(n, 0.0);
  Noise rng(seed);
  Biquad filter, second;
  const bool filtered = l.filter != Filter::None;
  const double driveNorm = l.driveAmt > 0 ? std::tanh(l.driveAmt) : 1;
  double phase = 0, modPhase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Coefficients are refreshed every 16 samples, about 0.36 ms at 44.1 kHz, so a gliding cutoff
    // moves in small steps. The refresh at i = 0 sets both filters before they process a sample.
    // The cutoff glides over the whole length, whatever sweepS says.
    if (filtered && i % 16 == 0) {
      const double hz = sweep(l.cutoff, l.cutoffEnd, t, l.length);
      filter.set(kindOf(l.filter), hz, l.q);
      second.set(kindOf(l.filter), hz, l.q);
    }
    double hz = sweep(l.hz, l.endHz, t, l.sweepS > 0 ? l.sweepS : l.length);
    if (l.vibSemis != 0) hz *= std::pow(2.0, l.vibSemis * std::sin(2 * kPi * l.vibRate * t) / 12);
    const double dt = hz / kRate;
    double v;
    if (l.wave == Wave::Noise) {
      v = rng.next();
    } else {
      double p = phase;
      if (l.fmIndex > 0) {
        const double index = l.fmDecayS > 0 ? l.fmIndex * std::exp(-t / l.fmDecayS) : l.fmIndex;
        // The index is in radians but phase counts cycles, hence the division by 2 pi. Wrapping
        // keeps the phase in the 0 to 1 range the oscillator expects.
        p = wrap(p + index * std::sin(2 * kPi * modPhase) / (2 * kPi));
      }
      v = oscillator(l, p, dt);
    }
    // Phase is summed step by step, so a changing pitch bends the wave without clicks. The
    // modulator steps in proportion and follows every sweep and wobble.
    phase = wrap(phase + dt);
    modPhase = wrap(modPhase + dt * l.fmRatio);
    if (filtered) v = filter.process(v);
    if (filtered && l.steepFilter) v = second.process(v);
    v *= envelope(l, t);
    // Dividing by driveNorm keeps an input of 1 at 1 while quieter parts rise: at drive 1.5, 0.5
    // becomes about 0.70.
    if (l.driveAmt > 0) v = std::tanh(l.driveAmt * v) / driveNorm;
    out[i] = v * l.level;
  }
  return out;
}

void mixInto(Buffer& out, const Layers& group, std::uint64_t seed) {
  std::uint64_t salt = 0;
  for (const Layer& l : group) {
    // The salt differs for each position in the group, so equal noise layers do not share a seed.
    // Reordering a recipe therefore changes its noise.
    const Buffer voice = render(l, seedOf("layer", seed + ++salt));
    // A negative start is moved to 0.
    const auto at = static_cast<std::size_t>(std::max(0.0, l.start) * kRate);
    if (out.size() < at + voice.size()) out.resize(at + voice.size(), 0.0);
    for (std::size_t i = 0; i < voice.size(); ++i) out[at + i] += voice[i];
  }
}

}  // namespace soundgen
