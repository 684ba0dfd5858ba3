/*
 * Plays the shooter queue against a fake scene and scripted random draws, and checks which kinds
 * reach the shooter and next slots and what each shot costs. LoadShooterBubble fills the slots,
 * startFireTypeTwo fires, and the exchange calls swap or replace what is loaded; the scene holds
 * the slots and records requests, sounds and effects. Level number, goal type and shots left live
 * in the global Commondata, which the fixture resets before and after a test. The scene's records
 * pile up across calls, so a test clears a list before comparing it with one step's output.
 */
#include "game/play/shooter_queue.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/time/random.h"
#include "game/core/commondata.h"
#include "game/core/g.h"
#include "tests/support/scripted_random.h"

namespace play {
namespace {

using board::BubbleType;
using core::Commondata;
using T = BubbleType;

using testsupport::ScriptedRandom;

// Slots as kinds; a None request becomes the first board colour, or Color1 on an empty list,
// as the bubble factory does.
class FakeScene : public ShooterScene {
 public:
  int count = 10;
  std::vector<T> colours{T::Color1, T::Color2, T::Color3, T::Color4, T::Color5, T::Color6};
  std::optional<T> slots[2];
  std::vector<T> requested;  // kinds asked of the factory, in order
  std::vector<QueueSound> sounds;
  std::vector<int> effects;
  std::vector<int> glows;
  std::vector<int> shown;
  int fives = 0;
  int exchanges = 0;
  int guide = 0;
  std::optional<T> line;

  std::optional<T>& at(ShooterSlot s) { return slots[s == ShooterSlot::Shooter ? 0 : 1]; }

  int boardCount() const override { return count; }
  std::vector<T> boardColours() const override { return colours; }
  std::optional<T> kindIn(ShooterSlot s) const override { return slots[s == ShooterSlot::Shooter ? 0 : 1]; }
  void make(ShooterSlot s, SlotPlace, T kind) override {
    // The raw request is kept before None is replaced, so a test can tell a colour the queue chose
    // from one the factory had to supply.
    requested.push_back(kind);
    at(s) = kind != T::None ? kind : (colours.empty() ? T::Color1 : colours.front());
  }
  void destroy(ShooterSlot s) override { at(s).reset(); }
  void release(ShooterSlot s) override { at(s).reset(); }
  void pathMove(ShooterSlot, int) override {}
  void changeBullEffect(ShooterSlot, int effectNumber) override { glows.push_back(effectNumber); }
  void createEffect(int index) override { effects.push_back(index); }
  void playSound(QueueSound s) override { sounds.push_back(s); }
  void fiveShot() override { ++fives; }
  void showShots(int shots) override { shown.push_back(shots); }
  void setExchangeNumber() override { ++exchanges; }
  void lineLook(std::optional<T> kind) override { line = kind; }
  int guideShooterBall() override { return guide; }
  void setGuideShooterBall(int value) override { guide = value; }
};

class ShooterQueueTest : public testing::Test {
 protected:
  void SetUp() override { core::resetCommondata(); }
  void TearDown() override { core::resetCommondata(); }

  void level(int number, int type, int shots) {
    Commondata.level_number = number;
    Commondata.current_game_type = type;
    Commondata.current_bull_number = shots;
  }
  // A new attempt: both slots empty until the opening animation loads.
  void restart() { scene.slots[0].reset(), scene.slots[1].reset(); }

  // Fires and parks shooters until none is left (at most `cap`); the number fired.
  int fireAll(int cap = 100) {
    int fired = 0;
    queue.LoadShooterBubble();
    // cap stops the loop where the queue never runs dry, as with goal type 1.
    while (scene.kindIn(ShooterSlot::Shooter) && fired < cap) {
      queue.startFireTypeTwo();
      ++fired;
      queue.LoadShooterBubble();  // after the park
    }
    return fired;
  }

  // queue is built from state, scene and random, so it must be declared after them.
  attempt::LevelState state;
  FakeScene scene;
  ScriptedRandom random;
  ShooterQueue queue{state, scene, random};
};

TEST_F(ShooterQueueTest, LevelOnesFirstNextBubbleIsColour5OnceEver) {
  level(1, 2, 20);
  // The forced colour uses no draw. Color5 is made as the next bubble and moves up to the shooter
  // within the same load; the 2 goes to the bubble waiting behind it, and the 3 is still unread
  // when the replay asks for its first bubble.
  random.draws = {2, 3, 4, 6};
  queue.LoadShooterBubble();
  EXPECT_EQ(scene.requested.front(), T::Color5);
  EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), T::Color5);
  EXPECT_EQ(scene.kindIn(ShooterSlot::Next), T::Color2);
  EXPECT_EQ(scene.guide, 1);

  // Replay of level 1: the flag is spent, the draw decides.
  restart();
  scene.requested.clear();
  queue.LoadShooterBubble();
  EXPECT_EQ(scene.requested.front(), T::Color3);

  // Other levels never force it, even with the flag unset.
  struct Case {
    int levelNumber;
    int flag;
    T first;
  };
  // The first case is level 2 with the flag unset, the second is level 1 with the flag already
  // spent. Both take the drawn 6, and the flag must come out as it went in.
  for (const Case c : {Case{2, 0, T::Color6}, Case{1, 1, T::Color6}}) {
    restart();
    scene.requested.clear();
    scene.guide = c.flag;
    level(c.levelNumber, 2, 20);
    random.draws = {6};
    queue.LoadShooterBubble();
    EXPECT_EQ(scene.requested.front(), c.first) << c.levelNumber;
    EXPECT_EQ(scene.guide, c.flag) << c.levelNumber;
  }
}

TEST_F(ShooterQueueTest, ACountedLevelFiresExactlyItsShots) {
  for (const int type : {2, 3, 4, 5}) {
    // With 3 shots the first load already pays one, leaving 2. The first two shots take the
    // counter to 1 and 0, and the third is fired at 0, where the counter stays. With 0 shots no
    // shooter is loaded at all.
    for (const int shots : {0, 1, 2, 3, 12}) {
      restart();
      level(7, type, shots);
      EXPECT_EQ(fireAll(), shots) << "type " << type << ", shots " << shots;
      EXPECT_EQ(Commondata.current_bull_number, 0);
      EXPECT_FALSE(scene.kindIn(ShooterSlot::Next));
    }
  }
}

TEST_F(ShooterQueueTest, GoalTypeOneNeverRunsOut) {
  level(7, 1, 0);
  EXPECT_EQ(fireAll(40), 40);
}

TEST_F(ShooterQueueTest, BoostersAndRewardShotsCostNoShot) {
  struct Case {
    T kind;
    int before;
    int after;
  };
  // The 0 to 0 case is the last bubble of a level, fired when the counter is already spent: it
  // must not go negative.
  for (const Case c : {Case{T::Color3, 5, 4}, Case{T::Color3, 0, 0}, Case{T::Color11, 5, 5}, Case{T::Color12, 5, 5},
                       Case{T::Color13, 5, 5}, Case{T::Color14, 5, 5}}) {
    Commondata.current_bull_number = c.before;
    scene.slots[0] = c.kind;
    queue.startFireTypeTwo();
    EXPECT_EQ(Commondata.current_bull_number, c.after) << board::toInt(c.kind);
  }

  // Three shots plus a clean ball and a reward shot: five bubbles leave the cannon.
  restart();
  level(7, 2, 3);
  queue.LoadShooterBubble();
  int fired = 0;
  while (scene.kindIn(ShooterSlot::Shooter)) {
    // The counter is 2 after the first load and 1 after the first shot, stays at 1 through the
    // booster and the reward shot, then falls to 0, and the fifth bubble leaves at 0.
    if (fired == 1) queue.ExchangeShootBull(11);
    queue.startFireTypeTwo();
    ++fired;
    if (fired == 2) Commondata.Combo_RewardBull = 1;  // the booster's shot made the fifth combo
    queue.LoadShooterBubble();
  }
  EXPECT_EQ(fired, 5);
}

TEST_F(ShooterQueueTest, RewardShotJumpsTheQueueAndTheNextBubbleStays) {
  struct Case {
    int type;
    T reward;
    int effect;
    int glow;
  };
  for (const Case c :
       {Case{1, T::Color14, core::G.effect_color_2, 25}, Case{2, T::Color13, core::G.effect_color_1, 24}}) {
    restart();
    level(7, c.type, 20);
    random.draws = {4, 4};
    queue.LoadShooterBubble();
    const std::optional<T> waiting = scene.kindIn(ShooterSlot::Next);
    Commondata.Combo_RewardBull = 1;
    scene.fives = 0;
    scene.effects.clear();
    scene.glows.clear();
    const int shots = Commondata.current_bull_number;
    // The shooter has not been fired since the first load, so this load also shows the reward
    // taking the place of the bubble already there.
    queue.LoadShooterBubble();
    EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), c.reward) << c.type;
    EXPECT_EQ(scene.kindIn(ShooterSlot::Next), waiting) << c.type;
    EXPECT_EQ(Commondata.Combo_RewardBull, 0);
    EXPECT_EQ(Commondata.current_bull_number, shots);
    EXPECT_EQ(scene.fives, 1);
    EXPECT_EQ(scene.effects, std::vector<int>{c.effect});
    EXPECT_EQ(scene.glows, std::vector<int>{c.glow});
    EXPECT_EQ(scene.line, c.reward);
    EXPECT_TRUE(state.isLineTouch);
  }
}

TEST_F(ShooterQueueTest, SwapExchangesTheKindsUnlessABoosterOrAnEmptySlot) {
  scene.slots[0] = T::Color2;
  scene.slots[1] = T::Color6;
  queue.ExchangeBull();
  EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), T::Color6);
  EXPECT_EQ(scene.kindIn(ShooterSlot::Next), T::Color2);
  EXPECT_EQ(scene.sounds, std::vector<QueueSound>{QueueSound::exchange});
  EXPECT_EQ(scene.exchanges, 1);

  for (const std::optional<T> shooter :
       {std::optional<T>{T::Color11}, std::optional<T>{T::Color13}, std::optional<T>{}}) {
    // A booster, a reward kind and an empty shooter each block the swap. exchanges is not reset in
    // between, so its value of 1 at the end covers these refusals as well as the empty next slot.
    scene.slots[0] = shooter;
    scene.slots[1] = T::Color2;
    queue.ExchangeBull();
    EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), shooter);
    EXPECT_EQ(scene.kindIn(ShooterSlot::Next), T::Color2);
  }
  scene.slots[0] = T::Color4;
  scene.slots[1].reset();
  queue.ExchangeBull();
  EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), T::Color4);
  EXPECT_EQ(scene.exchanges, 1);
}

TEST_F(ShooterQueueTest, ABoosterPressedAgainGivesBackTheReplacedKind) {
  struct Case {
    int first;
    int second;
    int glow;
  };
  // The second press restores the colour whichever booster it names: 11 then 12 gives back Color3,
  // not Color12. The replaced kind waits in state.bubble_tag, here as 3.
  for (const Case c : {Case{11, 11, 26}, Case{11, 12, 26}, Case{12, 11, 27}, Case{12, 12, 27}}) {
    scene.slots[0] = T::Color3;
    scene.glows.clear();
    queue.ExchangeShootBull(c.first);
    EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), static_cast<T>(c.first));
    EXPECT_EQ(state.bubble_tag, 3);
    EXPECT_EQ(scene.glows, std::vector<int>{c.glow});
    queue.ExchangeShootBull(c.second);
    EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), T::Color3) << c.first << " then " << c.second;
  }

  // A reward shot replaced by a booster comes back glowing.
  scene.slots[0] = T::Color13;
  queue.ExchangeShootBull(12);
  scene.glows.clear();
  queue.ExchangeShootBull(12);
  EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), T::Color13);
  EXPECT_EQ(scene.glows, std::vector<int>{24});

  // The tutorial's colour ball has no cancel rule; without a shooter nothing happens.
  scene.slots[0] = T::Color5;
  queue.ExchangeColorBull(12);
  EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), T::Color12);
  EXPECT_EQ(state.bubble_tag, 5);
  scene.slots[0].reset();
  queue.ExchangeShootBull(11);
  queue.ExchangeColorBull(12);
  EXPECT_FALSE(scene.kindIn(ShooterSlot::Shooter));
}

TEST_F(ShooterQueueTest, KindsOffTheBoardBecomeABoardColour) {
  // The next bubble's colour left the bottom band: the shooter asks for a board colour.
  level(7, 2, 20);
  // The 4 becomes the shooter and the 2 the next bubble. Once Color2 is missing from the colour
  // list, the shooter is requested as None and the scene supplies the front colour, Color3, while
  // the 6 is drawn for the new next bubble.
  random.draws = {4, 2};
  queue.LoadShooterBubble();
  ASSERT_EQ(scene.kindIn(ShooterSlot::Next), T::Color2);
  scene.colours = {T::Color3, T::Color6};
  scene.requested.clear();
  random.draws = {6};
  queue.LoadShooterBubble();
  EXPECT_EQ(scene.requested, (std::vector<T>{T::None, T::Color6}));
  EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), T::Color3);

  // No ordinary colour in the band: every request is None, the factory makes Color1.
  for (const int type : {1, 2}) {
    restart();
    level(7, type, 20);
    scene.colours.clear();
    scene.requested.clear();
    random.draws = {5, 5};
    queue.LoadShooterBubble();
    for (const T k : scene.requested) EXPECT_EQ(k, T::None) << type;
    EXPECT_EQ(scene.kindIn(ShooterSlot::Shooter), T::Color1);
    EXPECT_EQ(scene.kindIn(ShooterSlot::Next), T::Color1);
  }
}

TEST_F(ShooterQueueTest, NothingLoadsOnAnEmptyBoardOrADecidedOutcome) {
  level(7, 2, 20);
  scene.count = 0;
  queue.LoadShooterBubble();
  EXPECT_FALSE(scene.kindIn(ShooterSlot::Shooter));
  EXPECT_EQ(Commondata.current_bull_number, 20);
  EXPECT_EQ(scene.line, std::nullopt);

  scene.count = 10;
  // Cleared by hand so the last check shows that this load did not set it; a load that goes
  // through, as in the reward shot test, leaves it true.
  state.isLineTouch = false;
  state.iswinorlose = true;
  queue.LoadShooterBubble();
  EXPECT_FALSE(scene.kindIn(ShooterSlot::Shooter));
  EXPECT_FALSE(state.isLineTouch);
}

TEST_F(ShooterQueueTest, TenShotsLeftWarnsOncePerLoad) {
  level(7, 2, 11);
  queue.LoadShooterBubble();  // the first next bubble pays one: 10 left
  EXPECT_EQ(scene.sounds, std::vector<QueueSound>{QueueSound::reciprocal_tenball});
  EXPECT_EQ(scene.shown, std::vector<int>{10});
  // This shot brings the counter to 9, so the second load passes without a warning and the sound
  // list keeps its single entry.
  queue.startFireTypeTwo();
  queue.LoadShooterBubble();
  EXPECT_EQ(scene.sounds.size(), 1u);
}

TEST(ShooterQueueKinds, GetBullTypeKeepsKindsAndTurnsTheRestIntoColour1) {
  // The numbers sit on both sides of the edges of the kept ranges, so 6 stays and 7 becomes 1, 40
  // stays and 41 becomes 1. Values below 1 also give Color1.
  const std::vector<std::pair<int, int>> cases{
      {-1, 1},  {0, 1},  {1, 1},  {2, 2},   {6, 6},   {7, 1},  {10, 1}, {11, 11}, {14, 14}, {15, 1}, {20, 1}, {21, 21},
      {26, 26}, {27, 1}, {30, 1}, {31, 31}, {40, 40}, {41, 1}, {50, 1}, {51, 51}, {52, 52}, {53, 1}, {54, 1}, {100, 1}};
  for (const auto& [in, out] : cases) EXPECT_EQ(ShooterQueue::getBullType(in), static_cast<T>(out)) << in;
}

}  // namespace
}  // namespace play
