/*
 * Checks the clock of a time level: a number that counts up to the limit and then shows the
 * seconds left, and a ring of eight segments that go out as time passes. Tests write the limit and
 * the elapsed time to Commondata, raise time_model_show to start the count, and run engine frames
 * until the label and the ring have followed.
 */
#include "game/outcome/time_show_control.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "game/core/commondata.h"
#include "game/effects/model_time.h"

namespace outcome {
namespace {

using core::Commondata;

TEST(TimeRing, EachSegmentStandsForAnEighthOfTheLimit) {
  struct Case {
    int limit, seconds, lit;
  };
  // A segment is worth the limit divided by 8 in whole seconds, and a started one stays lit. For
  // 60 s that is 7: 50 s left is more than 49, so eight are lit, and 49 gives seven. For 5 s the
  // division gives 0, so the ring stays full until the time is up.
  for (const Case c : {Case{60, 60, 8}, Case{60, 50, 8}, Case{60, 49, 7}, Case{60, 43, 7}, Case{60, 42, 6},
                       Case{60, 7, 1}, Case{60, 1, 1}, Case{60, 0, 0}, Case{60, -3, 0},
                       // the 20 s bought after the time ran out
                       Case{20, 20, 8}, Case{20, 15, 8}, Case{20, 14, 7}, Case{20, 1, 1},
                       // under 8 s every segment stays lit to the end
                       Case{5, 5, 8}, Case{5, 1, 8}, Case{5, 0, 0}})
    EXPECT_EQ(TimeShowControl::litSegments(c.seconds, c.limit), c.lit) << c.limit << " s, " << c.seconds << " left";
}

class TimeShowTest : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  void SetUp() override {
    core::resetCommondata();
    engine::Scene& scene = engine.scenes().active();
    engine::GameObject& ring = scene.createObject("TimeShow");
    label = &scene.createObject("Number").addBehaviour<engine::Label>();
    clock = &ring.addBehaviour<TimeShowControl>();
    clock->text_num = label;
    for (int i = 0; i < 8; ++i) {
      engine::GameObject& segment = scene.createObject("Segment");
      // The segments need ModelTime, since one that goes out shrinks first and then hides itself.
      segment.addBehaviour<effects::ModelTime>();
      segment.setActive(false);
      clock->image_list.emplace_back(&segment);
    }
  }
  void TearDown() override { core::resetCommondata(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  int lit() const {
    int n = 0;
    for (const auto& s : clock->image_list) n += s->activeSelf() ? 1 : 0;
    return n;
  }

  engine::Engine engine{engine::Engine::Options{}};
  engine::Label* label = nullptr;
  TimeShowControl* clock = nullptr;
};

// A level start counts the number up to the limit, one a frame at most, then follows the clock
// and never goes below 0.
TEST_F(TimeShowTest, CountsUpThenShowsTheSecondsLeft) {
  Commondata.current_target_quliity = 60;
  Commondata.time_model_show = true;
  // Two frames of 1/60 s are needed to pass 0.03 s, so 30 frames make 15 steps, not 16.
  frames(30);
  EXPECT_FALSE(Commondata.time_model_show);
  EXPECT_EQ(label->text, "15") << "one step per 0.03 s, at most one a frame";
  frames(100);
  EXPECT_EQ(label->text, "60");
  EXPECT_TRUE(clock->time_is);
  frames(30);
  EXPECT_EQ(lit(), 8);

  Commondata.current_game_time = 11;
  // Half a second is enough for a segment to finish shrinking before the ring is counted.
  frames(30);
  EXPECT_EQ(label->text, "49");
  EXPECT_EQ(lit(), 7) << "the eighth segment shrank away and hid itself";
  // The clock is 15 s past the limit here, and the label must stop at 0 instead of showing -15.
  Commondata.current_game_time = 75;
  frames(30);
  EXPECT_EQ(label->text, "0");
  EXPECT_EQ(lit(), 0);
}

// Bought time starts the count-up again from 0 towards the new limit.
TEST_F(TimeShowTest, BoughtTimeRestartsTheCountUp) {
  Commondata.current_target_quliity = 30;
  Commondata.time_model_show = true;
  frames(120);
  Commondata.current_game_time = 30;
  frames(30);
  ASSERT_EQ(label->text, "0");
  // The new limit and the cleared clock are in place before the flag is raised, so the count runs
  // towards 20.
  Commondata.current_target_quliity = 20;
  Commondata.current_game_time = 0;
  Commondata.time_model_show = true;
  // Five frames hold two full steps, and the fifth frame is the start of the third.
  frames(5);
  EXPECT_EQ(label->text, "2");
  frames(60);
  EXPECT_EQ(label->text, "20");
  EXPECT_EQ(lit(), 8);
}

}  // namespace
}  // namespace outcome
