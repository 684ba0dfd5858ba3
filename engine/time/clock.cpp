/*
 * Converts between calendar dates and seconds since 1970 with integer arithmetic, and supplies a
 * system clock and one set by hand. Both conversions count years from 1 March, which puts the leap
 * day last. FakeClock::set fixes the offset between local fields and epoch seconds; later moves
 * reapply it.
 */
#include "engine/time/clock.h"

#include <ctime>

namespace engine {

std::int64_t daysFromCivil(int year, int month, int day) {
  // Howard Hinnant's algorithm.
  std::int64_t y = year - (month <= 2 ? 1 : 0);
  // Integer division truncates toward zero, so negative years are shifted first to round down: -1
  // gives era -1 and yoe 399.
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t mp = (month + 9) % 12;
  // Days before the month, with March as 0: April has mp 1 and (153 + 2) / 5 = 31.
  std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

DateTime civilFromSeconds(std::int64_t secs) {
  // Rounds down before 1970 too: -1 gives day -1 and rem 86399, which is 23:59:59 on 31 December
  // 1969.
  std::int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
  std::int64_t rem = secs - days * 86400;
  std::int64_t z = days + 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  // The leap days are taken out before dividing, so the era's last day, 146096, becomes 145999 /
  // 365 = 399 and not 400.
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  DateTime d;
  d.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  d.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  d.year = static_cast<int>(yoe + era * 400 + (d.month <= 2 ? 1 : 0));
  d.hour = static_cast<int>(rem / 3600);
  d.minute = static_cast<int>(rem / 60 % 60);
  d.second = static_cast<int>(rem % 60);
  d.epochSeconds = secs;
  return d;
}

int DateTime::dayOfWeek() const {
  std::int64_t days = daysFromCivil(year, month, day);
  std::int64_t w = (days + 4) % 7;  // 1970-01-01 was a Thursday
  return static_cast<int>(w < 0 ? w + 7 : w);
}

DateTime Clock::now() const {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  DateTime d;
  d.year = local.tm_year + 1900;
  d.month = local.tm_mon + 1;
  d.day = local.tm_mday;
  d.hour = local.tm_hour;
  d.minute = local.tm_min;
  d.second = local.tm_sec;
  d.epochSeconds = static_cast<std::int64_t>(t);
  return d;
}

FakeClock::FakeClock() : FakeClock(DateTime{2024, 1, 1, 12, 0, 0, 0}) {}

FakeClock::FakeClock(DateTime local) { set(local); }

void FakeClock::set(DateTime local) {
  std::int64_t asUtc =
      daysFromCivil(local.year, local.month, local.day) * 86400 + local.hour * 3600 + local.minute * 60 + local.second;
  // Zero counts as not given, which makes the offset below zero as well.
  if (local.epochSeconds == 0) local.epochSeconds = asUtc;
  offsetSeconds_ = asUtc - local.epochSeconds;
  now_ = local;
}

void FakeClock::setEpochSeconds(std::int64_t seconds) {
  now_ = civilFromSeconds(seconds + offsetSeconds_);
  // civilFromSeconds stored the shifted seconds here, so the true instant is put back.
  now_.epochSeconds = seconds;
}

void FakeClock::advance(std::int64_t seconds) { setEpochSeconds(now_.epochSeconds + seconds); }

}  // namespace engine
