/*
 * Checks how heartClockParts splits a count of seconds into two texts, and that a count outside 0
 * to 86399 leaves both untouched.
 */
#include "game/progress/heart_clock.h"

#include <gtest/gtest.h>

namespace progress {
namespace {

TEST(HeartClock, MinutesAndSecondsUnderAnHourHoursAndMinutesUpToADay) {
  struct Case {
    int seconds;
    const char* text;
  };
  // The same text can mean two things: 60 gives 01:00 as minutes, 3600 gives 01:00 as hours, and
  // 86399 loses its last 59 seconds.
  for (const Case& c : {Case{0, "00:00"}, Case{9, "00:09"}, Case{59, "00:59"}, Case{60, "01:00"}, Case{475, "07:55"},
                        Case{1190, "19:50"}, Case{3599, "59:59"}, Case{3600, "01:00"}, Case{86399, "23:59"}}) {
    std::string left = "x", right = "y";
    heartClockParts(c.seconds, left, right);
    EXPECT_EQ(left + ":" + right, c.text) << c.seconds << " s";
  }
}

TEST(HeartClock, AnOddTimeKeepsTheTextItHad) {
  for (int odd : {-1, -600, 86400, 1 << 30}) {
    std::string left = "07", right = "55";
    heartClockParts(odd, left, right);
    EXPECT_EQ(left + ":" + right, "07:55") << odd << " s";
  }
}

}  // namespace
}  // namespace progress
