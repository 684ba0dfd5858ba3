/*
 * Steps the pup's frame animation and checks the sprite shown, the clips played and the calls that
 * reach a fake controller. An opening sequence runs first and loads the first shooter part of the
 * way through, then one of two idle sequences takes over. Throws are accepted only after the
 * opening; each plays its own sequence and fires the controller on its fourth step. The
 * five-battle loop repeats with its glow until a throw ends it. Step numbers in the tests count
 * from 1.
 */
#include "game/effects/sprite_animation.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/effects/effects_fakes.h"

namespace effects {
namespace {

// The pup beside a counting controller, stepped once per 0.1 s frame.
struct Pup {
  // The default lengths are long enough to reach both the loading step and the firing step. Tests
  // pass shorter ones to see what happens when a sequence ends before that point.
  explicit Pup(int beginFrames = 24, int throwFrames = 6) {
    engine::Scene& scene = engine.scenes().active();
    controller = &scene.createObject("Controller").addBehaviour<fakes::FakeController>();
    controller->glow = &scene.createObject("five_battle_effect");
    controller->glow->setActive(false);
    sound = &scene.createObject("(singleton) AudioManager").addBehaviour<fakes::FakeSound>();
    engine::GameObject& object = scene.createObject("Plane_animation");
    renderer = &object.addBehaviour<engine::SpriteRenderer>();
    pup = &object.addBehaviour<Sprite_Animation>();
    // Equal to the frame time used by steps(), so one frame is one animation step. The step
    // numbers expected below depend on this.
    pup->Ani_Play_Speed = 0.1f;
    pup->shoot_begin = fakes::frames("shoot_begin", beginFrames);
    pup->shoot_left = fakes::frames("shoot_left", throwFrames);
    pup->shoot_middle = fakes::frames("shoot_middle", throwFrames);
    pup->shoot_right = fakes::frames("shoot_right", throwFrames);
    pup->shoot_idle_1 = fakes::frames("shoot_idle_1", 8);
    pup->shoot_idle_2 = fakes::frames("shoot_idle_2", 10);
    pup->shoot_fivebattle = fakes::frames("shoot_fivebattle", 3);
    pup->clip_begin = fakes::clip("clip_begin");
    pup->clip_left = fakes::clip("clip_left");
    pup->clip_middle = fakes::clip("clip_middle");
    pup->clip_right = fakes::clip("clip_right");
    pup->clip_5hit = fakes::clip("clip_5hit");
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.frame(0.1f);
  }
  // Runs the opening to its end so throws are accepted.
  void finishOpening() {
    // A sequence of 24 shows sprites 1 to 23 on its first 23 steps and ends on the 24th. A failed
    // ASSERT here leaves only this helper, not the test that called it.
    steps(static_cast<int>(pup->shoot_begin.size()));
    ASSERT_FALSE(pup->_begin);
  }
  std::string shown() const { return renderer->sprite() ? renderer->sprite().name() : ""; }

  engine::Engine engine;
  fakes::FakeController* controller = nullptr;
  fakes::FakeSound* sound = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  Sprite_Animation* pup = nullptr;
};

// Gives a test the default rig as its own members. Tests that need other sequence lengths build a
// Pup themselves, one per case.
class PupTest : public testing::Test, public Pup {};

TEST(Pup, OpeningLoadsTheFirstShooterOnItsNineteenthStepOnly) {
  struct Case {
    int frames;
    int loadStep;  // 0: never
  };
  // With 18 frames the opening ends before the nineteenth step, so nothing is loaded. With 19 that
  // step is also the last one and must still load.
  for (const Case c : {Case{18, 0}, Case{19, 19}, Case{24, 19}}) {
    SCOPED_TRACE(c.frames);
    Pup rig(c.frames);
    int loadedAt = 0;
    // 40 steps run well past the longest opening, so a second load during idle would show in the
    // count.
    for (int step = 1; step <= 40; ++step) {
      rig.steps(1);
      if (rig.controller->loads > 0 && loadedAt == 0) loadedAt = step;
    }
    EXPECT_EQ(loadedAt, c.loadStep);
    EXPECT_EQ(rig.controller->loads, c.loadStep == 0 ? 0 : 1);
    EXPECT_EQ(rig.sound->played, std::vector<std::string>{"clip_begin"});
    EXPECT_FALSE(rig.pup->_begin);
    EXPECT_TRUE(rig.pup->_idle_1 || rig.pup->_idle_2);
  }
}

TEST_F(PupTest, OpeningShowsFramesFromOneAndKeepsTheLastUntilIdle) {
  steps(1);
  EXPECT_EQ(shown(), "shoot_begin/01");
  steps(22);
  EXPECT_EQ(shown(), "shoot_begin/23");
  steps(1);  // the opening ends: idle starts next tick, the last frame stays
  EXPECT_EQ(shown(), "shoot_begin/23");
  EXPECT_TRUE(pup->_idle_1 || pup->_idle_2);
  steps(1);
  // Either idle sequence may be picked, so the test accepts the first frame of both.
  EXPECT_TRUE(shown() == "shoot_idle_1/01" || shown() == "shoot_idle_2/01") << shown();
}

TEST(Pup, ThrowFiresOnItsFourthStep) {
  struct Case {
    int frames;
    int fireStep;  // 0: the throw ends before its fourth step
  };
  // A throw of 3 frames ends on its third step without a shot. With 4 frames the shot and the end
  // fall on the same step, and the shot must still happen.
  for (const Case c : {Case{3, 0}, Case{4, 4}, Case{6, 4}}) {
    SCOPED_TRACE(c.frames);
    Pup rig(24, c.frames);
    rig.finishOpening();
    rig.pup->Shoot_right();
    int firedAt = 0;
    for (int step = 1; step <= 12; ++step) {
      rig.steps(1);
      if (rig.controller->fires > 0 && firedAt == 0) firedAt = step;
    }
    EXPECT_EQ(firedAt, c.fireStep);
    EXPECT_EQ(rig.controller->fires, c.fireStep == 0 ? 0 : 1);
    EXPECT_FALSE(rig.pup->_right);
  }
}

TEST_F(PupTest, ThrowDuringTheOpeningDoesNothing) {
  steps(5);
  pup->Shoot_left();
  pup->Shoot_middle();
  pup->Shoot_right();
  EXPECT_TRUE(pup->_begin);
  EXPECT_FALSE(pup->_left || pup->_middle || pup->_right);
  EXPECT_EQ(sound->played, std::vector<std::string>{"clip_begin"});
  // The refused throws must be dropped, not held back until the opening ends. Running through the
  // opening and ten steps of idle would reveal a late shot or a second load.
  finishOpening();
  steps(10);
  EXPECT_EQ(controller->fires, 0);
  EXPECT_EQ(controller->loads, 1);
}

TEST_F(PupTest, ThrowDirectionPicksItsSequenceAndSound) {
  struct Case {
    void (Sprite_Animation::*throwIt)();
    const char* frame;
    const char* sound;
    bool Sprite_Animation::*flag;
  };
  const Case cases[] = {
      {&Sprite_Animation::Shoot_left, "shoot_left/01", "clip_left", &Sprite_Animation::_left},
      {&Sprite_Animation::Shoot_middle, "shoot_middle/01", "clip_middle", &Sprite_Animation::_middle},
      {&Sprite_Animation::Shoot_right, "shoot_right/01", "clip_right", &Sprite_Animation::_right},
  };
  finishOpening();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    steps(10);
    // The glow is switched on by hand, so its being hidden after the call shows that a throw in
    // any of the three directions puts it out.
    controller->glow->setActive(true);
    (pup->*c.throwIt)();
    EXPECT_EQ(sound->played.back(), c.sound);
    EXPECT_FALSE(controller->glow->activeSelf());
    steps(1);
    EXPECT_TRUE(pup->*c.flag);
    EXPECT_EQ(shown(), c.frame);
    steps(5);  // the throw ends and idle takes its first step in the same tick
    EXPECT_FALSE(pup->*c.flag);
    EXPECT_TRUE(shown().starts_with("shoot_idle_")) << shown();
  }
  EXPECT_EQ(controller->fires, 3);
}

TEST_F(PupTest, ShotLeavesAboutFourStepsAfterReleaseAtSixtyFramesASecond) {
  finishOpening();
  pup->Shoot_middle();
  int frames = 0;
  // The limit of 120 frames, 2 s, ends the loop if no shot ever leaves. The expected 0.4 s is 24
  // frames at this rate, and a frame of delay on each of the four steps gives 28.
  while (controller->fires == 0 && frames < 120) {
    engine.frame(1.0f / 60);
    ++frames;
  }
  // Four steps of 0.1 s, each at most one frame late.
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 28);
}

TEST_F(PupTest, FiveBattleLoopsWithItsGlowUntilAThrow) {
  finishOpening();
  pup->Shoot_fivebattle();
  pup->fiveShootSound();
  EXPECT_TRUE(controller->glow->activeSelf());
  EXPECT_TRUE(pup->_fivebattle);
  EXPECT_EQ(sound->played.back(), "clip_5hit");
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    steps(1);
    seen.push_back(shown());
  }
  // Three frames: 1, 2, then the loop restarts (frame 2 stays), then 1 again.
  EXPECT_EQ(seen, (std::vector<std::string>{"shoot_fivebattle/01", "shoot_fivebattle/02", "shoot_fivebattle/02",
                                            "shoot_fivebattle/01"}));
  // This step moves from frame 1 to frame 2. Without a restart the following step would keep frame
  // 2, so seeing frame 1 proves that the second call began the sequence again.
  steps(1);
  pup->Shoot_fivebattle();  // again: back to frame 1 on the next step, glow still shown
  steps(1);
  EXPECT_EQ(shown(), "shoot_fivebattle/01");
  EXPECT_TRUE(controller->glow->activeSelf());
  pup->Shoot_left();
  EXPECT_FALSE(controller->glow->activeSelf());
  EXPECT_FALSE(pup->_fivebattle);
}

TEST_F(PupTest, WithoutAControllerItStillAnimates) {
  // The controller goes before the first step, and the rig's pointer to it must not be used after
  // this. The 30 steps cover the loading step and the 8 after the throw cover the firing step, so
  // both must cope with having no controller.
  engine::Destroy(controller->gameObject());
  steps(30);
  pup->Shoot_right();
  steps(8);
  EXPECT_TRUE(pup->_idle_1 || pup->_idle_2);
}

}  // namespace
}  // namespace effects
