// A music loop recipe: tracks of step patterns played by the shared instruments.
#pragma once

#include <string>
#include <vector>

#include "tools/soundgen/clip.h"

namespace soundgen {

enum class Voice { Marimba, Bell, Pad, Bass, Shaker, Kick };

struct Track {
  Voice voice;
  double stepBeats;     // length of one pattern step in beats
  double vel;           // loudness of the track in the mix
  std::string pattern;  // see pattern.h
};

struct Song {
  std::string name;
  std::string sounds;
  double bpm;
  int bars;
  int beatsPerBar;
  Space space;
  std::vector<Track> tracks;
};

// Music sits well under the effects.
inline constexpr double kMusicRmsDb = -25;
inline constexpr double kMusicPeakDb = -8;

// One loop of whole bars. Tails and reverb wrap round to the start, and the loop begins on a
// zero crossing just before the downbeat, so it repeats without a seam.
// Throws std::invalid_argument when a track does not fill the loop exactly.
Buffer renderLoop(const Song& song);

std::vector<Song> songs();

}  // namespace soundgen
