// The instruments and sound-maker shapes that effect and music recipes share.
// Each returns a group of layers starting at `at` seconds, `vel` scaling its loudness.
#pragma once

#include <initializer_list>

#include "tools/soundgen/layer.h"
#include "tools/soundgen/notes.h"

namespace soundgen {

using Instrument = Layers (*)(Pitch, double at, double vel);

Layers marimba(Pitch p, double at = 0, double vel = 1);
Layers bell(Pitch p, double at = 0, double vel = 1);   // glockenspiel-like, short ring
Layers chime(Pitch p, double at = 0, double vel = 1);  // the same with a long ring
Layers pad(Pitch p, double at, double seconds, double vel = 1);
Layers bass(Pitch p, double at, double seconds, double vel = 1);
Layers shaker(double at = 0, double vel = 1);
Layers kick(double at = 0, double vel = 1);
Layers woodClick(Pitch p, double at = 0, double vel = 1);
// A bubble: a damped sine whose pitch rises as it closes, with a thin wet click on top.
Layers bloop(double fromHz, double toHz, double seconds, double at = 0, double vel = 1);
// Band of noise whose centre glides from one frequency to another.
Layers whoosh(double fromHz, double toHz, double seconds, double at = 0, double vel = 1);
// The pup's short "arf": a buzzy tone through two voice-like resonances.
Layers bark(Pitch p, double at = 0, double vel = 1);

// Notes one after another, `spacing` seconds apart, each a little louder or softer by `growth`.
Layers arpeggio(Instrument play, std::initializer_list<Pitch> notes, double at, double spacing, double vel = 1,
                double growth = 1);

}  // namespace soundgen
