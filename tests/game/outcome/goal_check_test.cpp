/*
 * Steps the goal check by hand, with no engine running, and looks at its verdict, its counters and
 * the sounds it asks for. The goal type comes from Commondata, the quantity and timers from
 * PlayFields, the progress counter from ResolveState, and the board and remaining shots from a
 * fake scene. Tests change these between calls to WinOrLose, which decides afresh on each step.
 * The star rule at the end is checked by itself.
 */
#include "game/outcome/goal_check.h"

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/attempt/play_fields.h"
#include "game/attempt/resolve_state.h"
#include "game/core/commondata.h"
#include "game/core/goal_type.h"
#include "game/outcome/star_rule.h"

namespace outcome {
namespace {

using core::Commondata;
using core::GoalType::Monster;
using core::GoalType::Rescue;
using core::GoalType::Rotating;
using core::GoalType::TimeLimit;
using core::GoalType::TopRow;

constexpr float kStep = 0.02f;  // the engine's fixed step

// With its defaults, ten bubbles on the board and shots left, neither an empty board nor a lack of
// shots can decide a level.
class FakeScene : public GoalScene {
 public:
  int count = 10;
  bool shots = true;
  std::vector<attempt::Clip> played;

  int boardCount() const override { return count; }
  bool shotLeft() const override { return shots; }
  void playSound(const attempt::Clip& clip) override { played.push_back(clip); }
  // Clips are compared as shared pointers, so a clip counts only if it is the very object stored
  // in the fixture's clips, whatever its name.
  int plays(const attempt::Clip& clip) const {
    int n = 0;
    for (const attempt::Clip& c : played) n += c == clip ? 1 : 0;
    return n;
  }
};

attempt::Clip clip(const char* name) {
  // There are no samples behind the clip, as the fake scene records it and plays nothing.
  return std::make_shared<engine::AudioClip>(name, static_cast<Mix_Chunk*>(nullptr), 0.1f);
}

class GoalCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    clips.daojishi = clip("daojishi");
    clips.timeover = clip("timeover");
    clips.dropMonster = clip("dropMonster");
    clips.mainscenegetstar = clip("mainscenegetstar");
    // A full score of 3000 puts the star thresholds at 1000, 2000 and 3000.
    Commondata.max_Fraction = 3000;
  }
  void TearDown() override { core::resetCommondata(); }

  void level(int type, int quantity) {
    Commondata.current_game_type = type;
    fields.Target_quantity = quantity;
  }
  // Steps until the check decides, at most `seconds` of them.
  Verdict run(float seconds, int* steps = nullptr) {
    // The division is cut to a whole number and may come out one step short through rounding, so
    // one step is added.
    const int most = static_cast<int>(seconds / kStep) + 1;
    for (int i = 1; i <= most; ++i) {
      const Verdict v = check.WinOrLose(kStep);
      if (v != Verdict::undecided) {
        if (steps != nullptr) *steps = i;
        return v;
      }
    }
    return Verdict::undecided;
  }

  attempt::PlayFields fields;
  attempt::ResolveState resolve;
  attempt::PlayClips clips;
  FakeScene scene;
  // Declared last because it is built from the four members above. It sees later changes to them,
  // such as the clips that SetUp fills in after it is made.
  GoalCheck check{fields, resolve, clips, scene};
};

// A 30 s limit: the countdown ticks at 20, 21, .. 30 s elapsed, then time is over.
TEST_F(GoalCheckTest, TimeLimitCountsWholeSecondsTicksTheLastTenAndEnds) {
  level(TimeLimit, 30);
  while (Commondata.current_game_time < 19) ASSERT_EQ(check.WinOrLose(kStep), Verdict::undecided);
  // At 19 s no tick may have sounded yet; the first belongs to second 20, with ten left.
  EXPECT_EQ(scene.plays(clips.daojishi), 0);
  EXPECT_EQ(run(20), Verdict::lost);
  EXPECT_EQ(resolve.Target_current_number, 30);
  EXPECT_EQ(Commondata.current_game_time, 30);
  EXPECT_EQ(scene.plays(clips.daojishi), 11);
  EXPECT_EQ(scene.plays(clips.timeover), 1);
}

TEST_F(GoalCheckTest, TimeLimitEmptyBoardInTheLastSecondsStepWins) {
  level(TimeLimit, 1);
  // The clock stands half a step short of 1 s, at 0.99, so a single step of 0.02 crosses the
  // limit. The second is counted and the time is up, but the empty board is what decides, and the
  // time-over sound stays silent.
  fields.Target_current_time = 1 - kStep / 2;
  scene.count = 0;
  EXPECT_EQ(check.WinOrLose(kStep), Verdict::won);
  EXPECT_EQ(resolve.Target_current_number, 1);
  EXPECT_EQ(scene.plays(clips.timeover), 0);
}

struct CountCase {
  int type;
  int quantity;
  int counter;
  int board;
  bool shots;
  Verdict expected;
};
// GoogleTest finds this function by argument lookup and prints a failing case in words instead of
// raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
  *os << "type " << c.type << " of " << c.quantity << ", counter " << c.counter << ", board " << c.board
      << (c.shots ? ", shots left" : ", no shots");
}

class GoalCounterTest : public GoalCheckTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GoalCounterTest, DecidesByCounterBoardAndShots) {
  const CountCase& c = GetParam();
  level(c.type, c.quantity);
  // Setting the counter directly stands for the play that would have led to it, so one step is
  // enough for a verdict.
  resolve.Target_current_number = c.counter;
  scene.count = c.board;
  scene.shots = c.shots;
  EXPECT_EQ(check.WinOrLose(kStep), c.expected);
}

// Rows come in near pairs that differ in one input. TopRow at 10 of 11 is undecided with shots
// left and lost without. The Rotating rows show that quantity and counter play no part there: 0 of
// 99 wins with one bubble on the board, 5 of 1 does not with two.
INSTANTIATE_TEST_SUITE_P(
    Types, GoalCounterTest,
    ::testing::Values(CountCase{TopRow, 11, 10, 5, true, Verdict::undecided},
                      CountCase{TopRow, 11, 11, 5, true, Verdict::won},  // the whole top row is free
                      CountCase{TopRow, 11, 3, 0, true, Verdict::won},   // an empty board wins too
                      CountCase{TopRow, 11, 10, 5, false, Verdict::lost},
                      CountCase{Rescue, 2, 2, 9, false, Verdict::won},  // the last shot's rescue counts
                      CountCase{Rescue, 2, 1, 9, false, Verdict::lost},
                      CountCase{Rotating, 99, 0, 1, true, Verdict::won},  // only the core is left
                      CountCase{Rotating, 1, 5, 2, true, Verdict::undecided},
                      CountCase{Rotating, 1, 5, 2, false, Verdict::lost},
                      CountCase{Monster, 3, 3, 9, false, Verdict::won},
                      CountCase{Monster, 3, 2, 0, true, Verdict::undecided},  // no board win: the wait starts
                      CountCase{0, 1, 5, 0, false, Verdict::undecided},       // an unknown type never ends
                      CountCase{6, 1, 5, 0, false, Verdict::undecided}));

TEST_F(GoalCheckTest, WheelWinPlaysTheMonsterDrop) {
  level(Rotating, 5);
  scene.count = 1;
  ASSERT_EQ(check.WinOrLose(kStep), Verdict::won);
  EXPECT_EQ(scene.plays(clips.dropMonster), 1);
}

// Falling monsters get 4 s after the last shot before the offer comes.
TEST_F(GoalCheckTest, MonsterLevelWaitsFourSecondsAfterTheLastShot) {
  level(Monster, 3);
  scene.shots = false;
  int steps = 0;
  ASSERT_EQ(run(10, &steps), Verdict::lost);
  // The wait ends on the first step past 4 s. Steps of 0.02 s make that about step 201, and the
  // upper limit of 4.04 s allows for rounding in the sum.
  EXPECT_GT(static_cast<float>(steps) * kStep, 4.0f);
  EXPECT_LT(static_cast<float>(steps) * kStep, 4.0f + 2 * kStep);
  // The verdict clears the wait, so a later one starts from zero.
  EXPECT_EQ(fields.type_5_wait_time, 0);

  fields.type_5_wait_time = 0;
  // Three seconds stay inside the wait, so a monster can still turn the level into a win.
  EXPECT_EQ(run(3), Verdict::undecided);
  resolve.Target_current_number = 3;  // a monster lands in the grace time
  EXPECT_EQ(check.WinOrLose(kStep), Verdict::won);
}

// A board emptied before enough monsters are caught is out of shots: the wait, then the offer.
TEST_F(GoalCheckTest, MonsterLevelWithAnEmptyBoardWaitsAndLoses) {
  level(Monster, 3);
  resolve.Target_current_number = 1;
  scene.count = 0;
  scene.shots = true;
  int steps = 0;
  ASSERT_EQ(run(10, &steps), Verdict::lost);
  EXPECT_GT(static_cast<float>(steps) * kStep, 4.0f);
  EXPECT_LT(static_cast<float>(steps) * kStep, 4.0f + 2 * kStep);
}

// Each star sound plays once an attempt, however the score gets past its threshold.
TEST_F(GoalCheckTest, StarSoundsPlayOncePerThreshold) {
  level(TopRow, 11);
  // One point short of the first threshold of 1000 must stay silent.
  Commondata.current_Fraction = 999;
  check.WinOrLose(kStep);
  EXPECT_EQ(scene.plays(clips.mainscenegetstar), 0);
  Commondata.current_Fraction = 2000;  // past one and two thirds in one step
  check.WinOrLose(kStep);
  EXPECT_EQ(scene.plays(clips.mainscenegetstar), 2);
  check.WinOrLose(kStep);
  EXPECT_EQ(scene.plays(clips.mainscenegetstar), 2);
  Commondata.current_Fraction = 3000;
  check.WinOrLose(kStep);
  // The second step at an unchanged score must not sound the third star again.
  check.WinOrLose(kStep);
  EXPECT_EQ(scene.plays(clips.mainscenegetstar), 3);
}

TEST(StarRule, ThresholdsCountWhenReached) {
  struct Case {
    float score;
    int stars;
  };
  // The thresholds are a third, two thirds and the whole of 3000. Reaching one is enough, and a
  // score beyond the target stays at three stars.
  for (const Case c : {Case{0, 0}, Case{999.9f, 0}, Case{1000, 1}, Case{1999, 1}, Case{2000, 2}, Case{2999, 2},
                       Case{3000, 3}, Case{9000, 3}})
    EXPECT_EQ(starsFor(c.score, 3000), c.stars) << c.score;
}

}  // namespace
}  // namespace outcome
