#include "game/progress/motion_setting.h"

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/store/settings_store.h"

namespace progress {
namespace {

TEST(MotionSetting, OffUntilTurnedOnAndKept) {
  engine::SettingsStore store;
  EXPECT_FALSE(reducesMotion(store));
  saveReduceMotion(store, true);
  EXPECT_TRUE(reducesMotion(store));
  EXPECT_EQ(store.getInt(kReduceMotionKey), 1);
  saveReduceMotion(store, false);
  EXPECT_FALSE(reducesMotion(store));
}

// The save file is outside input: a value of the wrong type reads as off, a number out of range
// as its nearest bound, each reported once and written back repaired.
TEST(MotionSetting, ABadSavedValueIsReportedAndRepaired) {
  struct Case {
    const char* name;
    void (*save)(engine::SettingsStore&);
    bool reads;
    int repaired;
  };
  const Case cases[] = {
      {"text", [](engine::SettingsStore& s) { s.setString(kReduceMotionKey, "yes"); }, false, 0},
      {"too big", [](engine::SettingsStore& s) { s.setInt(kReduceMotionKey, 7); }, true, 1},
      {"negative", [](engine::SettingsStore& s) { s.setInt(kReduceMotionKey, -2); }, false, 0},
  };
  for (const Case& c : cases) {
    engine::SettingsStore store;
    c.save(store);
    engine::LogCapture capture;
    EXPECT_EQ(reducesMotion(store), c.reads) << c.name;
    EXPECT_EQ(store.getInt(kReduceMotionKey, -1), c.repaired) << c.name;
    ASSERT_EQ(capture.lines(engine::LogLevel::error).size(), 1u) << c.name;
    EXPECT_NE(capture.lines(engine::LogLevel::error)[0].find("ReduceMotion"), std::string::npos) << c.name;
    EXPECT_EQ(reducesMotion(store), c.reads) << c.name;
    EXPECT_EQ(capture.lines(engine::LogLevel::error).size(), 1u) << c.name << ": reported once";
  }
}

}  // namespace
}  // namespace progress
