/*
 * Renders a song into one loop that can repeat without a gap. Each track's pattern becomes events,
 * each event becomes layers through an instrument, and the layers are added to a buffer of fixed
 * length whose end runs on into its start. Reverb and a highpass then go round the loop several
 * times so their tails wrap too, and last come the level and the choice of starting sample. The
 * loudness variation and the seeds run on across all tracks, so inserting an event changes the
 * ones after it.
 */
#include "tools/soundgen/music.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/soundgen/instruments.h"
#include "tools/soundgen/pattern.h"

namespace soundgen {

namespace {

// Drums ignore hz, and only pad and bass use seconds; the other voices ring for their own time.
Layers play(Voice voice, double hz, double at, double seconds, double vel) {
  switch (voice) {
    case Voice::Marimba: return marimba(hz, at, vel);
    case Voice::Bell: return chime(hz, at, vel);
    case Voice::Pad: return pad(hz, at, seconds, vel);
    case Voice::Bass: return bass(hz, at, seconds, vel);
    case Voice::Shaker: return shaker(at, vel);
    case Voice::Kick: return kick(at, vel);
  }
  return {};
}

void mixWrapped(Buffer& loop, const Layers& group, std::uint64_t seed) {
  const std::size_t n = loop.size();
  for (const Layer& l : group) {
    const Buffer voice = render(l, seed++);
    const auto at = static_cast<std::size_t>(std::lround(l.start * kRate));
    // In a loop of 1000 samples, a voice of 300 starting at 900 fills 900 to 999 and then 0 to
    // 199. A voice longer than the loop wraps more than once.
    for (std::size_t i = 0; i < voice.size(); ++i) loop[(at + i) % n] += voice[i];
  }
}

// Runs a filter over the loop until its state has wrapped round, keeping the last pass.
template <typename Process>
Buffer steadyState(const Buffer& in, int passes, Process&& process) {
  Buffer out(in.size(), 0.0);
  for (int pass = 0; pass < passes; ++pass) {
    // The process keeps its state between passes. The earlier passes only warm it up, so the kept
    // one starts with the tail of the loop's end already sounding.
    for (std::size_t i = 0; i < in.size(); ++i) {
      const double y = process(in[i]);
      if (pass == passes - 1) out[i] = y;
    }
  }
  return out;
}

// The sample to start the file on: the quietest sign change in the 10 ms before the downbeat.
std::size_t quietStart(const Buffer& loop) {
  const std::size_t n = loop.size();
  const std::size_t window = kRate / 100;
  std::size_t best = 0;
  // With a first sample of 0.01, only crossings quieter than 0.04 can win.
  double bestLevel = std::abs(loop[0]) * 4;  // the downbeat itself only if no crossing is found
  for (std::size_t k = 1; k <= window; ++k) {
    const std::size_t i = n - k;
    const double before = loop[i - 1], here = loop[i];
    if ((before < 0) != (here < 0) && std::abs(here) < bestLevel) {
      bestLevel = std::abs(here);
      best = i;
    }
  }
  return best;
}

}  // namespace

Buffer renderLoop(const Song& song) {
  const double beat = 60.0 / song.bpm;
  const double beats = song.bars * song.beatsPerBar;
  // At 120 bpm, 8 bars of 4 beats last 16 s, or 705600 samples at 44.1 kHz.
  const auto n = static_cast<std::size_t>(std::lround(beats * beat * kRate));
  Buffer dry(n, 0.0);
  Noise touch(seedOf(song.name, 7));
  std::uint64_t seed = seedOf(song.name);
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    int steps = 0;
    std::vector<Event> events;
    try {
      events = parsePattern(track.pattern, steps);
    } catch (const std::invalid_argument& e) {
      throw std::invalid_argument(song.name + " track " + std::to_string(t + 1) + ": " + e.what());
    }
    // The tolerance absorbs rounding in step lengths such as a third of a beat. In 4 bars of 4
    // beats, half-beat steps must number exactly 32.
    if (std::abs(steps * track.stepBeats - beats) > 1e-9) {
      throw std::invalid_argument(song.name + " track " + std::to_string(t + 1) + ": " + std::to_string(steps) +
                                  " steps make " + std::to_string(steps * track.stepBeats) + " beats, the loop has " +
                                  std::to_string(beats));
    }
    const bool drum = track.voice == Voice::Shaker || track.voice == Voice::Kick;
    for (const Event& e : events) {
      // An event without pitches is a drum hit, so the two flags must agree.
      if (drum != e.hz.empty()) {
        throw std::invalid_argument(song.name + " track " + std::to_string(t + 1) + " step " + std::to_string(e.step) +
                                    (drum ? ": drums take x or X, not notes" : ": instruments take notes, not x"));
      }
      const double at = e.step * track.stepBeats * beat;
      const double seconds = e.steps * track.stepBeats * beat;
      // A player never strikes twice alike: small, fixed variations in loudness.
      const double vel = track.vel * e.vel * (1 + 0.08 * touch.next());
      // Layers of a group take consecutive seeds, and the stride of 101 keeps those of
      // neighbouring groups apart.
      if (drum) mixWrapped(dry, play(track.voice, 0, at, seconds, vel), seed += 101);
      for (double hz : e.hz) mixWrapped(dry, play(track.voice, hz, at, seconds, vel), seed += 101);
    }
  }
  Reverb reverb(song.space.size, song.space.damp);
  // The reverb hears only the dry loop. Its output stays separate so that the song can set how
  // much is added.
  const Buffer wet = steadyState(dry, 3, [&](double x) { return reverb.process(x); });
  Buffer mix(n);
  for (std::size_t i = 0; i < n; ++i) mix[i] = dry[i] + song.space.mix * wet[i];
  Biquad dc;
  dc.set(Biquad::Kind::Highpass, 25, 0.707);
  mix = steadyState(mix, 2, [&](double x) { return dc.process(x); });
  // One gain for the whole loop keeps the balance between tracks.
  const double g = levelGain(rmsOf(mix), peakOf(mix), kMusicRmsDb, kMusicPeakDb);
  for (double& v : mix) v *= g;
  // Done last, because filtering moves the zero crossings. Rotating moves at most the final 10 ms
  // to the front, so the repeated sound is the same.
  std::rotate(mix.begin(), mix.begin() + static_cast<std::ptrdiff_t>(quietStart(mix)), mix.end());
  return mix;
}

}  // namespace soundgen
