/*
 * Describes each instrument as a short list of layers: pitched tones, filtered noise bursts, or
 * both. Nothing is rendered here and no state is kept. Each function writes the caller's start
 * time and loudness into its layers, so groups can be joined or mixed in one list. Struck sounds
 * stack partials at fixed ratios to the pitch, with the higher ones fading sooner, while pad and
 * bass also take a note length. The arpeggio function calls an instrument through a pointer to
 * build a run of notes.
 */
#include "tools/soundgen/instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

constexpr double kTop = 15000;  // partials above this are left out

// Shared body of bell and chime. Every duration but the attack scales from ring, the main decay
// time constant. The main tone stops after 3.5 constants, when it has fallen to about 3%, so a
// ring of 0.24 lasts 0.84 s.
Layers ringing(Pitch p, double at, double vel, double ring) {
  const double hz = p.hz;
  // Less modulation up high keeps the sidebands of high bells from turning glassy and thin.
  const double index = 1.6 * std::min(1.0, 1000.0 / hz);
  Layers l{
      sine(hz).fm(3.5, index, ring * 0.25).attack(0.001).decay(ring).len(ring * 3.5).at(at).gain(0.7 * vel),
      sine(hz * 2.76).attack(0.001).decay(ring * 0.3).len(ring * 1.6).at(at).gain(0.22 * vel),
  };
  // Dropped for notes above about 2778 Hz, where 5.4 times the pitch would pass kTop.
  if (hz * 5.4 < kTop) l.push_back(sine(hz * 5.4).attack(0.001).decay(ring * 0.1).len(ring).at(at).gain(0.1 * vel));
  return l;
}

}  // namespace

Layers marimba(Pitch p, double at, double vel) {
  const double hz = p.hz;
  // Lower notes ring longer: 0.42 s at 262 Hz, 0.21 s two octaves up. The clamp stops very low
  // notes from booming on and very high ones from vanishing.
  const double tau = std::clamp(0.42 * std::sqrt(262.0 / hz), 0.08, 0.7);
  Layers l{
      sine(hz).attack(0.0015).decay(tau).len(std::min(5 * tau, 2.5)).at(at).gain(vel),
      noise()
          .bandpass(std::min(hz * 3, 8000.0), 1.2)
          .steep()
          .attack(0.0005)
          .decay(0.003)
          .len(0.015)
          .at(at)
          .gain(0.9 * vel),
  };
  // This partial goes above about 3817 Hz, the next one already above about 1546 Hz.
  if (hz * 3.93 < kTop)
    l.push_back(sine(hz * 3.93).attack(0.001).decay(tau * 0.18).len(tau * 1.2).at(at).gain(0.22 * vel));
  if (hz * 9.7 < kTop)
    l.push_back(sine(hz * 9.7).attack(0.0008).decay(tau * 0.06).len(tau * 0.5).at(at).gain(0.06 * vel));
  return l;
}

Layers bell(Pitch p, double at, double vel) { return ringing(p, at, vel, 0.24); }
Layers chime(Pitch p, double at, double vel) { return ringing(p, at, vel, 0.34); }

Layers pad(Pitch p, double at, double seconds, double vel) {
  const double hz = p.hz;
  const double tail = 0.8;
  Layers l;
  // Two saws 8 cents either side of the pitch beat slowly against each other. At 440 Hz they lie
  // about 4 Hz apart.
  for (double cents : {-8.0, 8.0}) {
    l.push_back(saw(hz * std::pow(2.0, cents / 1200))
                    .lowpass(900 + hz * 0.4, 0, 0.6)
                    .vibrato(0.25, 0.03)
                    .attack(0.4)
                    .release(tail)
                    .len(seconds + tail)
                    .at(at)
                    .gain(0.2 * vel));
  }
  l.push_back(triangle(hz).attack(0.4).release(tail).len(seconds + tail).at(at).gain(0.25 * vel));
  return l;
}

Layers bass(Pitch p, double at, double seconds, double vel) {
  const double hz = p.hz;
  // Notes are cut at 0.9 s however long they are written. The extra 0.08 s leaves room for the
  // release, which counts as part of the length.
  const double len = std::min(seconds, 0.9) + 0.08;
  return {
      sine(hz).attack(0.004).decay(0.45).release(0.06).len(len).at(at).gain(0.8 * vel),
      triangle(hz * 2).lowpass(700).attack(0.003).decay(0.12).release(0.05).len(len).at(at).gain(0.2 * vel),
  };
}

Layers shaker(double at, double vel) {
  return {noise().highpass(6500).attack(0.006).decay(0.018).len(0.07).at(at).gain(0.5 * vel)};
}

Layers kick(double at, double vel) {
  // The pitch drops from 140 to 48 Hz in the first 0.07 s and then stays at 48.
  return {
      sine(140).to(48, 0.07).attack(0.001).decay(0.12).len(0.35).at(at).gain(0.9 * vel),
      noise().lowpass(900).attack(0.0005).decay(0.005).len(0.02).at(at).gain(0.3 * vel),
  };
}

Layers woodClick(Pitch p, double at, double vel) {
  const double hz = p.hz;
  return {
      sine(hz).attack(0.0005).decay(0.018).len(0.07).at(at).gain(vel),
      sine(hz * 2.7).attack(0.0005).decay(0.006).len(0.03).at(at).gain(0.35 * vel),
      noise()
          .bandpass(std::min(hz * 3.2, 12000.0), 2.5)
          .steep()
          .attack(0.0003)
          .decay(0.003)
          .len(0.012)
          .at(at)
          .gain(2.5 * vel),
  };
}

Layers bloop(double fromHz, double toHz, double seconds, double at, double vel) {
  // The glide lands after 70% of the length and holds there. The octave layer ends at 60%, before
  // its own glide has arrived.
  return {
      sine(fromHz).to(toHz, seconds * 0.7).attack(0.002).decay(seconds * 0.35).len(seconds).at(at).gain(vel),
      sine(fromHz * 2)
          .to(toHz * 2, seconds * 0.7)
          .attack(0.001)
          .decay(seconds * 0.12)
          .len(seconds * 0.6)
          .at(at)
          .gain(0.15 * vel),
      noise().bandpass(4000, 1).steep().attack(0.0005).decay(0.002).len(0.008).at(at).gain(0.6 * vel),
  };
}

Layers whoosh(double fromHz, double toHz, double seconds, double at, double vel) {
  // Band noise is far quieter than a tone of the same gain; the factor evens them out.
  return {noise()
              .bandpass(fromHz, 1.4, toHz)
              .attack(seconds * 0.45)
              .release(seconds * 0.5)
              .len(seconds)
              .at(at)
              .gain(5 * vel)};
}

Layers bark(Pitch p, double at, double vel) {
  const double hz = p.hz;
  // The setters return copies, so one voice can feed two resonances side by side. Rendering
  // filters before it drives, whatever the order of this chain.
  const Layer voice = saw(hz * 1.2).to(hz * 0.8).attack(0.006).decay(0.06).len(0.14).at(at).drive(1.5);
  return {
      voice.bandpass(1000, 1.8).gain(2.5 * vel),
      voice.bandpass(2600, 3).gain(1.2 * vel),
      noise().bandpass(1800, 1).attack(0.002).decay(0.02).len(0.05).at(at).gain(0.8 * vel),
  };
}

Layers arpeggio(Instrument play, std::initializer_list<Pitch> notes, double at, double spacing, double vel,
                double growth) {
  Layers all;
  double t = at, v = vel;
  for (const Pitch& p : notes) {
    const Layers one = play(p, t, v);
    all.insert(all.end(), one.begin(), one.end());
    t += spacing;
    // Growth compounds: with vel 1 and growth 0.9 the notes play at 1, 0.9 and 0.81.
    v *= growth;
  }
  return all;
}

}  // namespace soundgen
