/*
 * Converts a note name to its frequency in equal temperament by counting semitones, where 69 is A4
 * at 440 Hz. A name is a capital letter, an optional # or b and one octave digit.
 */
#include "tools/soundgen/notes.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

double noteHz(std::string_view name) {
  const auto bad = [&] { return std::invalid_argument("not a note: \"" + std::string(name) + "\""); };
  if (name.size() < 2) throw bad();
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G above C
  const char letter = name[0];
  if (letter < 'A' || letter > 'G') throw bad();
  int step = kSteps[letter - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') ++step, ++i;
  else if (name[i] == 'b') --step, ++i;
  // The length test comes first, so "C#" is rejected before the missing digit is read.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw bad();
  const int octave = name[i] - '0';
  // C#5 gives 12 * 6 + 1 = 73, about 554.4 Hz. Cb4 gives 59, the same as B3.
  const int midi = 12 * (octave + 1) + step;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace soundgen
