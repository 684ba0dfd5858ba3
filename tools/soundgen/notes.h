// Pitches by note name ("A4" = 440 Hz, "C#5", "Bb3") or plain frequency.
#pragma once

#include <string_view>

namespace soundgen {

// Throws std::invalid_argument naming the text when it is no note.
double noteHz(std::string_view name);

struct Pitch {
  double hz;
  Pitch(double frequency) : hz(frequency) {}     // NOLINT: implicit on purpose
  Pitch(const char* note) : hz(noteHz(note)) {}  // NOLINT
};

}  // namespace soundgen
