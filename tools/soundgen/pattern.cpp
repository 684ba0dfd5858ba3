/*
 * Reads a pattern token by token into timed events. Every token advances one step, but only notes,
 * chords and hits create an event; a hold lengthens the last one.
 */
#include "tools/soundgen/pattern.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "tools/soundgen/notes.h"

namespace soundgen {

std::vector<Event> parsePattern(std::string_view pattern, int& stepCount) {
  std::vector<Event> events;
  std::string text(pattern);
  // Becoming spaces, bar lines also separate tokens written tight against them.
  std::replace(text.begin(), text.end(), '|', ' ');  // bar lines are only for the eye
  std::istringstream in{text};
  std::string token;
  int step = 0;
  bool holding = false;  // a "-" may only follow a sounding step
  while (in >> token) {
    if (token == ".") {
      holding = false;
    } else if (token == "-") {
      if (!holding) throw std::invalid_argument("\"-\" with no note to hold at step " + std::to_string(step));
      // The holding flag guarantees there is a last event. "E5 - G5" gives one of 2 steps at step
      // 0 and one of 1 step at step 2.
      ++events.back().steps;
    } else if (token == "x" || token == "X") {
      events.push_back({step, 1, {}, token == "X" ? 1.0 : 0.6});
      holding = true;
    } else {
      Event e{step, 1, {}, 1};
      std::size_t from = 0;
      // Reaching the end is allowed, so a trailing plus as in "C4+" yields an empty name, which
      // noteHz rejects.
      while (from <= token.size()) {
        const std::size_t plus = token.find('+', from);
        const std::string name = token.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        try {
          e.hz.push_back(noteHz(name));
        } catch (const std::invalid_argument& err) {
          throw std::invalid_argument(std::string(err.what()) + " at step " + std::to_string(step));
        }
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
      events.push_back(std::move(e));
      holding = true;
    }
    ++step;
  }
  // Rests and holds count too, which lets renderLoop check that the track fills the loop.
  stepCount = step;
  return events;
}

}  // namespace soundgen
