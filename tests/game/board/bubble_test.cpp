/*
 * Drives a real engine frame by frame and checks how a bubble starts up, counts down to its pop,
 * animates, hops for a bonus and is thrown. A test builds bubbles with make, steps time through
 * engine.frame, then reads either the bubble itself or the calls that the fake host and fake sound
 * wrote down. Start-up work happens in a bubble's first frame, so most tests run one short frame
 * before they act. The scripted random source fixes positions and pushes, which allows checks
 * against known numbers.
 */
#include "game/board/bubble.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"
#include "tests/game/board/fake_host.h"
#include "tests/support/scripted_random.h"

namespace board {
namespace {

using T = BubbleType;

// An empty script hands out the low end of every range, so positions and pushes are known.
using LowRandom = testsupport::ScriptedRandom;

class BubbleTest : public testing::Test {
 protected:
  void SetUp() override {
    auto random = std::make_unique<LowRandom>();
    // The raw pointer has to be taken before the move, since the engine owns the object
    // afterwards. It lets tests read the ranges that were asked for, and is valid only while the
    // engine keeps this source.
    low = random.get();
    engine.setRandom(std::move(random));
    auto& controller = engine.scenes().active().createObject("Controller");
    host = &controller.addBehaviour<fakes::FakeHost>();
    sound = &engine.scenes().active().createObject("(singleton) AudioManager").addBehaviour<fakes::FakeSound>();
  }
  Bubble& make(T type, engine::Vec3 at = {}) {
    // The type is set before the next frame runs, so start-up already sees it when it works out
    // the hits needed.
    auto& object = engine.scenes().active().createObject("ball");
    object.setTag("ball");
    object.transform().setPosition(at);
    object.addBehaviour<engine::SpriteRenderer>();
    auto& bubble = object.addBehaviour<Bubble>();
    bubble.setType(type);
    return bubble;
  }
  static engine::Sprite frame(const char* name) {
    // A 2 by 2 surface made in memory stands behind the sprite, so no image file is needed.
    return engine::Sprite(engine::Picture::fromSurface(
        name, engine::SurfacePtr(SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32))));
  }

  engine::Engine engine;
  LowRandom* low = nullptr;
  fakes::FakeHost* host = nullptr;
  fakes::FakeSound* sound = nullptr;
};

TEST_F(BubbleTest, StartFindsTheControllerAndSetsTheHitsNeeded) {
  struct Case {
    T type;
    int hits;
  };
  const Case cases[] = {{T::Color38, 2}, {T::Color1, 1}, {T::Color37, 1}, {T::Color54, 1}};
  std::vector<Bubble*> made;
  // All bubbles exist before the single frame below, so one frame starts them together. The stored
  // addresses have to stay valid while further bubbles are added.
  for (const auto& c : cases) made.push_back(&make(c.type));
  engine.frame(0.02f);
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_EQ(made[i]->current_level, cases[i].hits) << toInt(cases[i].type);
    EXPECT_EQ(made[i]->bullemanage(), host);
    EXPECT_EQ(made[i]->controller.get(), &host->gameObject());
  }
}

TEST_F(BubbleTest, CharToTypeNeedsANumber) {
  EXPECT_EQ(Bubble::CharToType("203"), T::Color3);
  EXPECT_EQ(toInt(Bubble::CharToType("100")), 100);
  // Text without a digit has to throw; it must not fall back to some default type.
  EXPECT_THROW(Bubble::CharToType(""), std::invalid_argument);
  EXPECT_THROW(Bubble::CharToType("-"), std::invalid_argument);
}

TEST_F(BubbleTest, PopCountdownEndsStrictlyAfterItsTime) {
  Bubble& bubble = make(T::Color4, {10, 20, -1});
  // The reference turns false once the bubble is destroyed, so removal can be checked without
  // touching a dead object.
  engine::Ref<Bubble> ref = &bubble;
  engine.frame(0.02f);
  auto clip = std::shared_ptr<engine::AudioClip>();
  // 0.125 and 0.0625 are exact in binary, so two frames add up to precisely the limit. That is
  // what tells a strict comparison from one that also accepts equality; 0.1 steps could miss it
  // through rounding.
  bubble.BeginRemove(0.125f, clip);
  EXPECT_TRUE(bubble.begin_daojishi);
  engine.frame(0.0625f);
  engine.frame(0.0625f);  // add_time == max_time: not yet
  ASSERT_TRUE(ref);
  EXPECT_TRUE(host->booms.empty());
  engine.frame(0.0625f);
  EXPECT_FALSE(ref);
  ASSERT_EQ(host->booms.size(), 1u);
  EXPECT_EQ(host->booms[0].kind, T::Color4);
  EXPECT_EQ(host->booms[0].at, engine::Vec3(10, 20, -1));
  // The clip pointer is empty here, yet the request is still counted, because FakeSound stores
  // whatever it is handed.
  EXPECT_EQ(sound->played.size(), 1u);
}

TEST_F(BubbleTest, PoppingWithoutControllerOrAudioStillRemovesTheBubble) {
  engine::Destroy(host->gameObject());
  engine::Destroy(sound->gameObject());
  // This frame completes both destructions before the bubble exists, so its start-up finds neither
  // of them. The host and sound members must not be used from here on.
  engine.frame(0.02f);
  Bubble& bubble = make(T::Color2);
  engine::Ref<Bubble> ref = &bubble;
  engine.frame(0.02f);
  EXPECT_EQ(bubble.bullemanage(), nullptr);
  // With a time of 0 the next frame's 0.02 s is already past the limit, so one frame is enough to
  // remove the bubble.
  bubble.BeginRemove(0, nullptr);
  engine.frame(0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(BubbleTest, VortexFramesCycle) {
  Bubble& bubble = make(T::Color32);
  bubble.bull_sprite = {frame("v0"), frame("v1"), frame("v2")};
  auto* renderer = bubble.gameObject().getBehaviour<engine::SpriteRenderer>();
  engine.frame(0.02f);  // start-up; 0.02 s gathered
  std::vector<int> shown;
  for (int i = 0; i < 4; ++i) {
    // The first pass reaches 0.02 + 0.05 = 0.07 s and later ones 0.05 s, yet each moves on by
    // exactly one picture. The timer has to return to 0 and not carry the spare 0.02 s over.
    engine.frame(0.05f);
    shown.push_back(bubble._now__ani);
    EXPECT_EQ(renderer->sprite(), bubble.bull_sprite[static_cast<std::size_t>(bubble._now__ani)]);
    EXPECT_EQ(bubble.Ani_Play_Time, 0);
  }
  // Picture 0 is showing at the start, so four steps give 1, 2, then back to 0, then 1.
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(BubbleTest, OnlyAVortexWithSeveralFramesAnimates) {
  Bubble& single = make(T::Color32);
  single.bull_sprite = {frame("only")};
  Bubble& plain = make(T::Color3);
  plain.bull_sprite = {frame("a"), frame("b")};
  for (int i = 0; i < 5; ++i) engine.frame(0.05f);
  EXPECT_EQ(single._now__ani, 0);
  EXPECT_EQ(single.Ani_Play_Time, 0);
  EXPECT_EQ(plain._now__ani, 0);
  // A change of type has to take effect on a running bubble: one 0.05 s frame later it shows its
  // second picture.
  plain.setType(T::Color32);  // long at rest, it turns into a vortex
  engine.frame(0.05f);
  EXPECT_EQ(plain._now__ani, 1);
  Bubble& none = make(T::Color32);
  none.BullSpriteChange();  // no frames: nothing to show, nothing to break
  EXPECT_EQ(none._now__ani, 0);
}

TEST_F(BubbleTest, BonusHopEndsInAScoreText) {
  Bubble& bubble = make(T::Color5, {100, -500, 0});
  engine::Ref<Bubble> ref = &bubble;
  engine.frame(0.02f);
  // This is the same message that a type 3 path sends on completion in bullpath_test.cpp; here it
  // is sent by hand to start the hop.
  bubble.gameObject().sendMessage("canShootbull");
  // At most 0.8 s is simulated, and the loop stops as soon as the bubble is gone.
  for (int i = 0; i < 8 && ref; ++i) engine.frame(0.1f);
  EXPECT_FALSE(ref);
  ASSERT_EQ(host->fractions.size(), 1u);
  EXPECT_EQ(host->fractions[0].num, 1000);
  // The low end of both ranges: u = 0, v = 205.
  EXPECT_NEAR(host->fractions[0].at.x, 100, 1e-3);
  // The bubble starts at y = -500, and -500 + 205 = -295.
  EXPECT_NEAR(host->fractions[0].at.y, -295, 1e-3);
}

TEST_F(BubbleTest, ShooterBallIsThrownAfterItsWait) {
  Bubble& bubble = make(T::Color1, {0, -500, 0});
  engine.frame(0.02f);
  bubble.startRoutine(bubble.ShooterBall(0.3f));
  // 0.1 s of the 0.3 s wait has passed, so there must be no body and no sound yet.
  engine.frame(0.1f);
  EXPECT_EQ(bubble.gameObject().getBehaviour<engine::Rigidbody>(), nullptr);
  EXPECT_TRUE(sound->played.empty());
  // Three more frames bring the total to 0.4 s, which clears the 0.3 s wait even if the sums round
  // slightly low.
  for (int i = 0; i < 3; ++i) engine.frame(0.1f);
  auto* body = bubble.gameObject().getBehaviour<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_EQ(body->gravityScale(), 60);
  EXPECT_NE(bubble.gameObject().getBehaviour<engine::CircleCollider>(), nullptr);
  EXPECT_EQ(sound->played.size(), 1u);
  // This pins the bounds and also the order of the two draws. Swapping them would hand scripted
  // values to the wrong range.
  EXPECT_EQ(low->intRanges, (std::vector<std::pair<int, int>>{{-20000, 20000}, {35000, 40000}}));
  // The push shows up as velocity only after a further frame.
  engine.frame(0.1f);
  EXPECT_GT(body->velocity().y, 0);  // pushed upwards
}

}  // namespace
}  // namespace board
