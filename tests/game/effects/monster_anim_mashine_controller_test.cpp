/*
 * Steps the monster's mood behaviour in 1/16 s frames and watches the "anim_tag" animator
 * parameter and the clips it plays. Left alone, the tag alternates between idle and a flourish.
 * The calls happy, scare and dead set a tag at once and restart the timing. The fixture adds a
 * fake controller, whose decided flag ends the cycle, and a fake sound that records clip names in
 * the order played.
 */
#include "game/effects/monster_anim_mashine_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/animator.h"
#include "tests/game/effects/effects_fakes.h"

namespace effects {
namespace {

using Monster = MonsterAnimMashineController;
constexpr float kDt = 1.0f / 16;  // exact in binary, so the strict thresholds are testable

class MonsterTest : public testing::Test {
 protected:
  void SetUp() override {
    // The controller and the sound are created before the monster, so both are already in the
    // scene when it runs its first frame.
    engine::Scene& scene = engine.scenes().active();
    controller = &scene.createObject("Controller").addBehaviour<fakes::FakeController>();
    sound = &scene.createObject("(singleton) AudioManager").addBehaviour<fakes::FakeSound>();
    engine::GameObject& object = scene.createObject("monster");
    auto moods = std::make_shared<engine::AnimatorController>();
    moods->parameter("anim_tag", 0);
    for (const char* name : {"monster_idle", "monster_tongue", "monster_wobble", "monster_impatient", "monster_happy",
                             "monster_scared", "monster_dead"})
      moods->state(name, nullptr);
    animator = &object.addBehaviour<engine::Animator>(moods);
    monster = &object.addBehaviour<Monster>();
    monster->Impatient = fakes::clip("Impatient");
    monster->Laugh = fakes::clip("Laugh");
    monster->Tongue = fakes::clip("Tongue");
    monster->Death = fakes::clip("Death");
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }
  int tag() const { return animator->getInteger("anim_tag"); }

  engine::Engine engine;
  fakes::FakeController* controller = nullptr;
  fakes::FakeSound* sound = nullptr;
  engine::Animator* animator = nullptr;
  Monster* monster = nullptr;
};

TEST_F(MonsterTest, IdleCycleFlourishesTenSecondsAfterEachMoodChange) {
  // Frame numbers where "anim_tag" changes: a flourish once more than 10 s passed since the last
  // change, back to idle once more than 2 s passed.
  const std::vector<std::pair<int, int>> expected = {{161, 1}, {194, 0}, {322, 2}, {355, 0},
                                                     {483, 3}, {516, 0}, {644, 1}};
  // 160 frames are exactly 10 s, which is not yet more than 10, so the first flourish comes on
  // frame 161. Idle returns 33 frames later, on 194. The next flourish is due 161 frames after the
  // previous one began, not after the return to idle: 161, 322, 483, 644.
  std::vector<std::pair<int, int>> changes;
  int last = tag();
  for (int f = 1; f <= 650; ++f) {
    frames(1);
    if (tag() != last) changes.emplace_back(f, last = tag());
  }
  EXPECT_EQ(changes, expected);
  // Four flourishes give three clips, because one of the tags 2 and 3 is silent.
  EXPECT_EQ(sound->played, (std::vector<std::string>{"Tongue", "Impatient", "Tongue"}));
}

TEST_F(MonsterTest, MoodCallsSetTheirTagAndSound) {
  struct Case {
    int tag;
    const char* sound;  // null: silent
  };
  const Case cases[] = {{Monster::kHappy, "Laugh"}, {Monster::kScared, nullptr}, {Monster::kDead, "Death"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    sound->played.clear();
    // Lets 1.25 s pass before the call, so the zero expected in idle1_time shows that the call
    // itself reset it.
    frames(20);
    if (c.tag == Monster::kHappy) monster->happy();
    if (c.tag == Monster::kScared) monster->scare();
    if (c.tag == Monster::kDead) monster->dead();
    EXPECT_EQ(tag(), c.tag);
    EXPECT_EQ(monster->idle1_time, 0);
    EXPECT_EQ(sound->played, c.sound ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
    // Death has no return to idle to wait for, which is why it is the last case.
    if (c.tag != Monster::kDead) {
      frames(32);  // exactly 2 s: not yet over
      EXPECT_EQ(tag(), c.tag);
      frames(1);
      EXPECT_EQ(tag(), Monster::kIdle);
    }
  }
}

TEST_F(MonsterTest, HappyAfterScareRestartsTheTwoSeconds) {
  monster->scare();
  frames(16);
  monster->happy();
  EXPECT_EQ(tag(), Monster::kHappy);
  // 32 frames are 2 s since happy but 3 s since scare. If happy did not restart the timer, idle
  // would already be back.
  frames(32);
  EXPECT_EQ(tag(), Monster::kHappy);
  frames(1);
  EXPECT_EQ(tag(), Monster::kIdle);
}

TEST_F(MonsterTest, DeathAndADecidedLevelEndTheCycle) {
  monster->dead();
  // 25 s is well past both the 2 s return and the 10 s wait, so either would show up as a changed
  // tag or an extra clip.
  frames(400);
  EXPECT_EQ(tag(), Monster::kDead);
  EXPECT_EQ(sound->played, std::vector<std::string>{"Death"});
  monster->happy();  // still answers a direct call
  EXPECT_EQ(tag(), Monster::kHappy);
  frames(40);
  EXPECT_EQ(tag(), Monster::kIdle);

  controller->decided = true;
  // A mood call still sets its tag once the level is decided, but the timed return to idle no
  // longer happens.
  monster->scare();
  frames(400);
  EXPECT_EQ(tag(), Monster::kScared);
}

}  // namespace
}  // namespace effects
