// Step patterns for music tracks, one token per step, bar lines for the eye:
//   "E5 - G5 A5 | C6 - . A5"   a note, "-" holds the note before, "." is a rest,
//   "C4+E4+G4"                 a chord, "x" / "X" a soft / accented hit for drums.
#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

struct Event {
  int step = 0;            // first step
  int steps = 1;           // steps it lasts, holds included
  std::vector<double> hz;  // empty for drum hits
  double vel = 1;
};

// Throws std::invalid_argument naming the bad token and its step.
std::vector<Event> parsePattern(std::string_view pattern, int& stepCount);

}  // namespace soundgen
