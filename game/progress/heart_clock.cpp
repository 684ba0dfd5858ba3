/*
 * Splits a number of seconds into the two halves of a countdown text.
 */
#include "game/progress/heart_clock.h"

namespace progress {
namespace {

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

void heartClockParts(int t, std::string& left, std::string& right) {
  if (t < 0 || t > 86399) return;
  if (t < 60) {
    left = "00";
    right = twoDigits(t);
  } else if (t < 3600) {
    left = twoDigits(t / 60);
    right = twoDigits(t % 60);
  } else {
    // Leftover seconds are dropped: 3725 gives "01" and "02".
    left = twoDigits(t / 3600);
    right = twoDigits(t % 3600 / 60);
  }
}

}  // namespace progress
