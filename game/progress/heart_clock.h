#pragma once

#include <string>

namespace progress {

// The two halves of the "time until lives are full" text: minutes and seconds under an hour,
// hours and minutes up to a day, each with a leading zero. A time below 0 or past a day (the
// clock was set back, or the stamp is odd) leaves both halves as they were.
void heartClockParts(int seconds, std::string& left, std::string& right);

}  // namespace progress
