/*
 * Tests calendar arithmetic, the fake clock that tests move by hand, and the clock service of the
 * engine. The fake is checked across month and year ends, the real one against the system's time.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/engine.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

TEST(Clock, FakeClockKeepsItsZoneAcrossMonthAndYearEnds) {
  // Local 23:59:30 on 31 December, one hour ahead of UTC.
  FakeClock clock(DateTime{2023, 12, 31, 23, 59, 30, 1704063570});
  // 30 + 45 seconds carries through minute, hour, day, month and year to 00:00:15, while
  // epochSeconds just grows by 45.
  clock.advance(45);
  DateTime now = clock.now();
  EXPECT_EQ(now.year, 2024);
  EXPECT_EQ(now.month, 1);
  EXPECT_EQ(now.day, 1);
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.minute, 0);
  EXPECT_EQ(now.second, 15);
  EXPECT_EQ(now.epochSeconds, 1704063615);
  // 59 days after 1 January: 31 lead to 1 February and 28 more to the 29th.
  clock.advance(59 * 86400);  // a leap year: 29 February exists
  EXPECT_EQ(clock.now().month, 2);
  EXPECT_EQ(clock.now().day, 29);
  EXPECT_EQ(clock.now().dayOfWeek(), 4);  // Thursday
}

TEST(Clock, CalendarArithmeticRoundTrips) {
  // -86401 is one second before a whole day ahead of 1970, which catches division that rounds
  // towards zero. 4102444799 does not fit a signed 32-bit integer.
  for (std::int64_t s : {std::int64_t{0}, std::int64_t{951782400}, std::int64_t{-86401}, std::int64_t{4102444799}}) {
    DateTime d = civilFromSeconds(s);
    EXPECT_EQ(daysFromCivil(d.year, d.month, d.day) * 86400 + d.hour * 3600 + d.minute * 60 + d.second, s);
  }
  DateTime d = civilFromSeconds(951782400);  // 2000-02-29
  EXPECT_EQ(d.year, 2000);
  EXPECT_EQ(d.month, 2);
  EXPECT_EQ(d.day, 29);
}

TEST(Clock, RealClockMatchesTheSystemAndTheEngineTakesAFake) {
  Engine engine;
  std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
  DateTime now = engine.clock().now();
  EXPECT_GE(now.epochSeconds, before);
  EXPECT_LE(now.epochSeconds, before + 5);
  EXPECT_GE(now.year, 2024);

  auto fake = std::make_unique<FakeClock>(DateTime{2030, 6, 1, 8, 0, 0, 0});
  // Taken before the move, because the engine owns the clock afterwards. The pointer is good while
  // the engine keeps that clock.
  FakeClock* handle = fake.get();
  engine.setClock(std::move(fake));
  handle->advance(600);
  EXPECT_EQ(engine.clock().now().minute, 10);
}

}  // namespace
}  // namespace engine
