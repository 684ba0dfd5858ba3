/*
 * Runs Gamedata behaviours on named labels inside an engine with a fake clock and compares the
 * text they write. The object name passed to label() decides which value appears, so a test saves
 * its settings, creates its labels and only then steps frames. Start-up copies saved settings into
 * core::Commondata, which is global, so the fixture resets it before and after each test.
 */
#include "game/progress/gamedata.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/store/store_system.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/core/g.h"

namespace progress {
namespace {

class GamedataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    auto fake = std::make_unique<engine::FakeClock>();
    clock = fake.get();
    engine.setClock(std::move(fake));
  }
  void TearDown() override { core::resetCommondata(); }

  engine::Label& label(const char* name) {
    engine::GameObject& object = engine.scenes().active().createObject(name);
    auto& text = object.addBehaviour<engine::Label>();
    object.addBehaviour<Gamedata>();
    return text;
  }
  // Frames last 0.02 s, hence 50 per second: 0.5 gives 25 frames and 0.6 gives 30, together 1.1 s,
  // just past the first refresh.
  void seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 50); ++i) engine.frame(0.02f);
  }

  engine::Engine engine;  // saved settings in memory
  engine::FakeClock* clock = nullptr;
};

TEST_F(GamedataTest, LabelsShowTheirValueOnceASecond) {
  engine::SettingsStore& store = engine::StoreSystem::of(engine).settings();
  store.setInt(core::G.count_coin_number, 40);
  engine::Label& coins = label("Text_coin");
  engine::Label& score = label("TextFenshu");
  engine::Label& other = label("Something");
  core::Commondata.current_Fraction = 812.6f;
  seconds(0.5f);
  EXPECT_EQ(core::Commondata.current_coin_number, 40);  // read at start-up
  EXPECT_EQ(coins.text, "");                            // nothing drawn before the first second
  seconds(0.6f);
  EXPECT_EQ(coins.text, "40");
  // The fraction is cut off, not rounded: 812.6 reads 812.
  EXPECT_EQ(score.text, "812");
  EXPECT_EQ(other.text, "0");
}

TEST_F(GamedataTest, TheLivesLabelDrivesTheRefillClock) {
  engine::SettingsStore& store = engine::StoreSystem::of(engine).settings();
  store.setInt(core::G.count_heart_number, 5);
  engine::Label& lives = label("Text_heart");
  engine.frame(0.02f);
  ASSERT_EQ(core::Commondata.current_heart_num, 5);
  // The frame above has already read 5, so the store and Commondata are both lowered to 4 to
  // agree.
  store.setInt(core::G.count_heart_number, 4);
  store.setString(core::G.heart_time, "1-" + std::to_string(86400 + 12 * 3600 - 600));  // one period ago
  core::Commondata.current_heart_num = 4;
  seconds(1.1f);
  EXPECT_EQ(lives.text, "5");
  EXPECT_EQ(store.getInt(core::G.count_heart_number), 5);
}

}  // namespace
}  // namespace progress
