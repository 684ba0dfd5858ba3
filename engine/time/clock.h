#pragma once

#include <cstdint>

namespace engine {

// A local date and time.
struct DateTime {
  int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  std::int64_t epochSeconds = 0;  // seconds since 1970-01-01 00:00:00 UTC
  int dayOfWeek() const;          // 0 = Sunday
};

// The wall clock. The engine's one source of the date and time; tests swap in a FakeClock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime now() const;
};

// A clock that stands still until told otherwise. Its local time is the given fields; moving
// it keeps the same offset from UTC.
class FakeClock : public Clock {
 public:
  FakeClock();
  explicit FakeClock(DateTime local);
  DateTime now() const override { return now_; }
  // Local fields win; epochSeconds is taken from them as if the zone were UTC unless given.
  void set(DateTime local);
  void setEpochSeconds(std::int64_t seconds);  // keeps the zone offset
  void advance(std::int64_t seconds);

 private:
  DateTime now_;
  std::int64_t offsetSeconds_ = 0;  // local fields minus UTC
};

// Calendar arithmetic on the proleptic Gregorian calendar.
std::int64_t daysFromCivil(int year, int month, int day);
DateTime civilFromSeconds(std::int64_t secondsSinceEpoch);  // fields of that instant in UTC

}  // namespace engine
