#include "tools/soundgen/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace soundgen {

Clip clip(std::string name, std::string sounds, std::initializer_list<Part> parts, Space space) {
  return {std::move(name), std::move(sounds), join(parts), space};
}

double levelGain(double level, double peak, double targetDb, double ceilingDb) {
  if (level <= 0 || peak <= 0) return 1;
  return std::min(dbToGain(targetDb) / level, dbToGain(ceilingDb) / peak);
}

Buffer renderClip(const Clip& c) {
  Buffer out;
  mixInto(out, c.layers, seedOf(c.name));
  if (c.space.mix > 0) {
    out.resize(out.size() + static_cast<std::size_t>(c.space.tail * kRate), 0.0);
    Reverb reverb(c.space.size, c.space.damp);
    for (double& v : out) v += c.space.mix * reverb.process(v);
  }
  // A gentle high-pass keeps sweeps and drive from leaving a DC offset behind.
  Biquad dc;
  dc.set(Biquad::Kind::Highpass, 25, 0.707);
  for (double& v : out) v = dc.process(v);
  // Ringing tails are cut where they fall 34 dB under the peak and faded out over their last
  // stretch, so bells and rooms stay short clips.
  const double floor = peakOf(out) * dbToGain(kTailDb);
  std::size_t end = out.size();
  while (end > 0 && std::abs(out[end - 1]) < floor) --end;
  out.resize(std::min(out.size(), end + kRate / 200));
  const double seconds = static_cast<double>(out.size()) / kRate;
  fadeEnds(out, 0.002, std::clamp(seconds * 0.25, 0.008, 0.3));
  const double g = levelGain(loudestWindowRms(out), peakOf(out), kEffectRmsDb, kEffectPeakDb);
  for (double& v : out) v *= g;
  return out;
}

}  // namespace soundgen
