/*
 * Hands falling bodies to a pot and a pen and checks what each catch changes: score, sounds,
 * spawned effects, monster count and the body itself. The fixture builds a small scene with both
 * areas and a fake controller, then runs one frame, which must come before any catch. Most tests
 * call catchBody directly, so contact order and repeats are exact; one lets physics bring the
 * bubble in. The score lives in core::Commondata, outside the fixture's engine, so it is reset
 * around each test. The last test covers the separate area that changes a monster's animation.
 */
#include "game/rules/catch_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/templates.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/text_mesh.h"
#include "game/board/bubble.h"
#include "game/core/commondata.h"
#include "game/effects/fraction_script.h"
#include "game/effects/monster_anim_mashine_controller.h"
#include "game/rules/catch_host.h"
#include "game/rules/monster_collider.h"
#include "game/rules/pot.h"
#include "game/rules/triger_pen.h"
#include "tests/game/effects/effects_fakes.h"

namespace rules {
namespace {

// Seconds per frame; the loops below rely on it, so 60 frames are 1.2 s of game time.
constexpr float kStep = 0.02f;

// The board controller as the pots see it: the monsters counted and where copies end.
class FakeHost : public engine::Behaviour, public CatchHost {
 public:
  int caught = 0;
  void monsterCaught() override { ++caught; }
  engine::Vec3 collectPoint() const override { return {-300, 600, 0}; }
};

// The pot pays 500 and the pen 0 unless a test changes it, so a total of 500 can only come from
// the pot.
class CatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    core::resetCommondata();
    engine::Templates& t = engine.templates();
    // This template needs a real FractionScript because tests read fraction_num from the spawned
    // object; the other effects are only counted by name.
    t.add("fraction", [](engine::Scene& s) -> engine::GameObject& {
      engine::GameObject& o = s.createObject("fraction");
      o.addBehaviour<engine::TextMesh>();
      o.addBehaviour<effects::FractionScript>();
      return o;
    });
    // The name is captured by value: the factory runs long after this loop variable is gone.
    for (const char* name : {"pot_splash", "ball_53_move", "ball_54_move"})
      t.add(name, [name](engine::Scene& s) -> engine::GameObject& { return s.createObject(name); });
    host = &scene().createObject("Controller").addBehaviour<FakeHost>();
    sound = &scene().createObject("sound").addBehaviour<effects::fakes::FakeSound>();
    glow = &scene().createObject("monsterPoint");
    glow->transform().setPosition({-318, -262, 0});
    // Starts hidden so that a test can see a visiting copy switch it on and its departure switch
    // it off.
    glow->setActive(false);
    pot = &area<Pot>("Pot", {0, -400}, 500);
    pen = &area<TrigerPen>("Pen", {200, -400}, 0);
    engine.frame(kStep);  // their start-up finds the controller
  }
  void TearDown() override { core::resetCommondata(); }

  engine::Scene& scene() { return engine.scenes().active(); }

  // Builds either kind of area, which works because Pot and TrigerPen share these field names. The
  // clip names are the strings that later turn up in sound->played.
  template <class Area>
  Area& area(const char* name, engine::Vec2 at, int score) {
    engine::GameObject& o = scene().createObject(name);
    o.transform().setPosition(at);
    auto& a = o.addBehaviour<Area>();
    a.collider_pen = effects::fakes::clip("collider_pen");
    a.targetPoint = effects::fakes::clip("targetPoint");
    a.score = score;
    a.ScorePopTemplate = "fraction";
    a.ballFallEffect = "pot_splash";
    a.ball_53_move = "ball_53_move";
    a.ball_54_move = "ball_54_move";
    a.monsterPoint = glow;
    return a;
  }

  // A falling body as the board makes them: a dynamic circle with its Bubble.
  engine::GameObject& body(const std::string& name, engine::Vec2 at, board::BubbleType kind) {
    engine::GameObject& o = scene().createObject(name);
    o.transform().setPosition(at);
    o.addBehaviour<board::Bubble>().setType(kind);
    o.addBehaviour<engine::Rigidbody>().setGravityScale(60);
    o.addBehaviour<engine::CircleCollider>(36.0f);
    return o;
  }

  // Needs the exact name and skips objects already marked destroyed, so it can be used in the same
  // step as a catch.
  int count(const std::string& name) {
    int n = 0;
    for (const auto& o : scene().objects()) n += o->name() == name && !o->isDestroyed() ? 1 : 0;
    return n;
  }
  float score() const { return core::Commondata.current_Fraction; }

  engine::Engine engine;
  FakeHost* host = nullptr;
  effects::fakes::FakeSound* sound = nullptr;
  engine::GameObject* glow = nullptr;
  Pot* pot = nullptr;
  TrigerPen* pen = nullptr;
};

// Text after the known name is allowed, as in "ball(Clone)", but case matters and "Ball" without
// its number matches nothing.
TEST(CaughtBody, ToldApartByNameCaseSensitively) {
  EXPECT_EQ(caughtBodyOf("ball"), CaughtBody::Bubble);
  EXPECT_EQ(caughtBodyOf("ball(Clone)"), CaughtBody::Bubble);
  EXPECT_EQ(caughtBodyOf("Ball53"), CaughtBody::Core);
  EXPECT_EQ(caughtBodyOf("Ball54 copy"), CaughtBody::Monster);
  EXPECT_EQ(caughtBodyOf("Ball"), CaughtBody::None);
  EXPECT_EQ(caughtBodyOf("Walls"), CaughtBody::None);
}

TEST_F(CatchTest, BubbleFallingIntoAPotScoresWithTextAndSplash) {
  // A sensor mouth, as the play scene builds it, and a bubble dropped over it.
  pot->gameObject().addBehaviour<engine::BoxCollider>(engine::Vec2{140, 60}).setTrigger(true);
  engine::GameObject& bubble = body("ball", {0, -200}, board::BubbleType::Color3);
  // Stops at the step that destroys the bubble. Running on would let the score number rise and
  // vanish before it is counted below.
  for (int i = 0; i < 60 && !bubble.isDestroyed(); ++i) engine.frame(kStep);

  EXPECT_TRUE(bubble.isDestroyed());
  EXPECT_EQ(score(), 500);
  EXPECT_EQ(sound->played, std::vector<std::string>{"collider_pen"});
  EXPECT_EQ(count("pot_splash"), 1);
  ASSERT_EQ(count("fraction"), 1);
  EXPECT_EQ(scene().find("fraction")->getBehaviour<effects::FractionScript>()->fraction_num, 500);
  EXPECT_EQ(host->caught, 0);
}

// A shower into one pot counts up in one number; each catch still pays the pot's score.
TEST_F(CatchTest, CatchesWhileTheNumberIsUpMergeIntoIt) {
  // Returns how many numbers are up and the value of the last one found, so the value is only
  // meaningful when the count is 1.
  auto shown = [&] {
    int up = 0, number = 0;
    for (const auto& o : scene().objects())
      if (o->name() == "fraction" && !o->isDestroyed()) {
        ++up;
        number = o->getBehaviour<effects::FractionScript>()->fraction_num;
      }
    return std::pair{up, number};
  };
  pot->catchBody(body("ball", {0, -200}, board::BubbleType::Color3));
  engine.frame(kStep);
  pot->catchBody(body("ball", {10, -200}, board::BubbleType::Color4));
  engine.frame(kStep);
  EXPECT_EQ(score(), 1000);
  EXPECT_EQ(shown(), (std::pair{1, 1000}));

  // 1.2 s outlasts the number. The next catch then shows 500, not 1500, although the total score
  // keeps growing.
  for (int i = 0; i < 60; ++i) engine.frame(kStep);
  EXPECT_EQ(shown().first, 0) << "the number rose and went";
  pot->catchBody(body("ball", {0, -200}, board::BubbleType::Color1));
  engine.frame(kStep);
  EXPECT_EQ(shown(), (std::pair{1, 500})) << "a new shower starts from the pot's own score";
}

TEST_F(CatchTest, PenOnlySoundsThenThePotStillScores) {
  engine::GameObject& bubble = body("ball", {200, -300}, board::BubbleType::Color1);
  pen->catchBody(bubble);
  EXPECT_FALSE(bubble.isDestroyed());
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(count("pot_splash"), 0);
  EXPECT_EQ(sound->played, std::vector<std::string>{"collider_pen"});

  pot->catchBody(bubble);
  // A second shape of the same pot reporting it in the same step scores nothing more.
  pot->catchBody(bubble);
  EXPECT_TRUE(bubble.isDestroyed());
  EXPECT_EQ(score(), 500);
}

TEST_F(CatchTest, MonsterCountedAndScoredOnceAcrossPenAndPot) {
  // Differs from the pot's 500 so the total shows who paid: 250 for the pen alone, 750 if both
  // had.
  pen->score = 250;
  engine::GameObject& monster = body("Ball54", {200, -300}, board::BubbleType::Color54);
  pen->catchBody(monster);
  pot->catchBody(monster);  // the same step: two contacts before the destroy takes effect
  EXPECT_EQ(host->caught, 1);
  EXPECT_EQ(score(), 250);  // the pen's score, which caught it first
  EXPECT_TRUE(monster.isDestroyed());
  // Once caught, the body is no longer driven by physics.
  EXPECT_TRUE(monster.getBehaviour<engine::Rigidbody>()->isKinematic());
  EXPECT_EQ(count("ball_54_move"), 1);
}

TEST_F(CatchTest, CaughtCopyVisitsTheMonsterAndLeavesForTheCounter) {
  engine::GameObject& core = body("Ball53", {0, -300}, board::BubbleType::Color53);
  pot->catchBody(core);
  // A falling core counted when it left the wheel: here it neither scores nor counts.
  EXPECT_EQ(score(), 0);
  EXPECT_EQ(host->caught, 0);
  engine::GameObject* copy = scene().find("ball_53_move");
  ASSERT_NE(copy, nullptr);
  // The raw pointer must not be used once the copy is destroyed; this reference turns false
  // instead.
  engine::Ref<engine::GameObject> ref = copy;

  // 33 steps, 0.66 s: the copy has arrived and rests at the glow's position plus (10, 5), so -318
  // becomes -308 and -262 becomes -257.
  for (float t = 0; t < 0.65f; t += kStep) engine.frame(kStep);
  EXPECT_TRUE(glow->activeSelf());
  EXPECT_NEAR(copy->transform().position().x, -308, 0.5f);
  EXPECT_NEAR(copy->transform().position().y, -257, 0.5f);
  EXPECT_NEAR(copy->transform().localScale().x, 85, 0.5f);

  for (float t = 0; t < 1.0f; t += kStep) engine.frame(kStep);
  EXPECT_NEAR(copy->transform().position().x, -308, 0.5f);  // still pausing at the monster

  // Roughly 2.5 s after the catch the copy has left and is destroyed, and the glow is off again.
  for (float t = 0; t < 0.8f; t += kStep) engine.frame(kStep);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(glow->activeSelf());
  EXPECT_EQ(sound->played, (std::vector<std::string>{"collider_pen", "targetPoint"}));
}

TEST_F(CatchTest, OtherBodiesAreIgnored) {
  // Has a Bubble of a plain colour like the others, so only its name keeps it from being caught.
  engine::GameObject& other = body("shell", {0, -300}, board::BubbleType::Color1);
  pot->catchBody(other);
  pen->catchBody(other);
  EXPECT_FALSE(other.isDestroyed());
  EXPECT_EQ(score(), 0);
  EXPECT_TRUE(sound->played.empty());
}

TEST_F(CatchTest, MonsterAreaEndsTheMonsterInsideOnly) {
  engine::GameObject& areaObject = scene().createObject("monstercollider");
  areaObject.addBehaviour<monsterCollider>();
  // Both animators share this controller, yet each keeps its own anim_tag, which lets the two be
  // compared.
  auto moods = std::make_shared<engine::AnimatorController>();
  moods->parameter("anim_tag", 0);
  auto addMonster = [&](engine::GameObject& parent) {
    engine::GameObject& inner = scene().createObject("monster", &parent.transform());
    auto& animator = inner.addBehaviour<engine::Animator>(moods);
    inner.addBehaviour<effects::MonsterAnimMashineController>();
    return &animator;
  };
  engine::GameObject& monster = body("Ball54", {0, 0}, board::BubbleType::Color54);
  engine::GameObject& core = body("Ball53", {0, 0}, board::BubbleType::Color53);
  engine::Animator* inMonster = addMonster(monster);
  engine::Animator* inCore = addMonster(core);
  engine.frame(kStep);

  auto* area = areaObject.getBehaviour<monsterCollider>();
  // Called directly, without a physics contact. Both bodies hold the same kind of inner monster,
  // but only the one in Ball54 goes to 6.
  area->onTriggerEnter(*monster.getBehaviour<engine::Collider>());
  area->onTriggerEnter(*core.getBehaviour<engine::Collider>());
  EXPECT_EQ(inMonster->getInteger("anim_tag"), 6);
  EXPECT_EQ(inCore->getInteger("anim_tag"), 0);
  // This area only changes the animation; counting is left to the pot and pen.
  EXPECT_EQ(host->caught, 0);
}

}  // namespace
}  // namespace rules
