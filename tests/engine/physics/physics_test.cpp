/*
 * Drives the physics in engine frames of 0.02 s and checks where bodies end up, what their
 * behaviours are told, and what point and ray queries find. The fixture gives each test a fresh
 * engine with its active scene and physics world, and builders for falling balls and for boxes
 * that stay static because they have no Rigidbody. The usual course is to place objects, run a
 * number of steps, then read transforms and recorded reports; some queries are made without any
 * step in between.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

constexpr float kStep = 0.02f;
constexpr float kFallScale = 60;                                      // the game's falling bubbles
// The world's constant is negative, so the minus turns this into a positive size: 9.81 x 60. Tests
// put the sign back where they mean downwards.
constexpr float kFallGravity = -PhysicsWorld::kGravity * kFallScale;  // 588.6 units/s^2

// Writes down what the physics reports to one object.
struct Recorder : Behaviour {
  std::vector<std::string> triggers;
  std::vector<Collision> collisions;
  std::function<void(const Collision&)> onHit;
  // Keeps the name and not the collider, so the entry stays readable after the other object is
  // destroyed.
  void onTriggerEnter(Collider& other) override { triggers.push_back(other.gameObject().name()); }
  void onCollisionEnter(const Collision& c) override {
    // Recorded before the handler runs, so the hit is counted even if the handler throws. The copy
    // holds pointers to the other object, which are good only while that object lives.
    collisions.push_back(c);
    if (onHit) onHit(c);
  }
};

class Physics : public ::testing::Test {
 protected:
  // Has to stay ahead of the two references, which are initialised from it in declaration order.
  Engine engine;
  Scene& scene = engine.scenes().active();
  PhysicsWorld& world = *PhysicsWorld::of(engine);

  GameObject& ball(const std::string& name, Vec2 at, float gravityScale = kFallScale) {
    GameObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    Rigidbody& body = o.addBehaviour<Rigidbody>();
    body.setGravityScale(gravityScale);
    o.addBehaviour<CircleCollider>(36.0f);
    return o;
  }
  // The position is the middle of the box: at y = -500 with a height of 50 its top is at -475.
  // Without a Rigidbody it is static, and as a trigger it reports bodies but lets them pass.
  GameObject& box(const std::string& name, Vec2 at, Vec2 size, bool trigger = false) {
    GameObject& o = scene.createObject(name);
    o.transform().setPosition(at);
    o.addBehaviour<BoxCollider>(size).setTrigger(trigger);
    return o;
  }
  // A frame is as long as one fixed step, so n counts both, and 50 of them make a second.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kStep);
  }
};

TEST_F(Physics, FallsAsGravityTimesScaleSays) {
  GameObject& o = ball("ball", {0, 0});
  steps(50);  // one second
  // The exact fall is 294.3 units. Fifty steps add up to 588.6 x 0.0004 x 1275 = 300.2, inside the
  // margin of about 8.8.
  const float y = o.transform().position().y;
  // Half g t^2, within what a 50 Hz step adds (semi-implicit Euler runs about 2% ahead).
  EXPECT_NEAR(y, -0.5f * kFallGravity, 0.03f * 0.5f * kFallGravity);
  EXPECT_NEAR(o.getBehaviour<Rigidbody>()->velocity().y, -kFallGravity, 0.5f);
  EXPECT_FLOAT_EQ(o.transform().position().x, 0);
}

TEST_F(Physics, PushOnceRisesAboutTheHeightTheImpulseGives) {
  struct Case {
    ForceMode mode;
    Vec2 push;
  };
  // A force added once acts for one fixed step: the same as an impulse of F x step.
  for (const Case& c : {Case{ForceMode::force, {0, 40000}}, Case{ForceMode::impulse, {0, 40000 * kStep}}}) {
    GameObject& o = ball("ball", {0, 0});
    Rigidbody& body = *o.getBehaviour<Rigidbody>();
    body.addForce(c.push, c.mode);
    float top = 0;
    // A plain force may not show in the velocity until a step has run, so the first step is taken
    // regardless. After that the loop ends at the peak, when the ball no longer rises.
    for (int i = 0; i < 200 && (i == 0 || body.velocity().y > 0); ++i) {
      steps(1);
      // Stepping peaks a little below the exact height, by about v x step / 2 = 8 units, which the
      // margin of 12 below allows for.
      top = std::max(top, o.transform().position().y);
    }
    // v = 800 units/s against 588.6 units/s^2: v^2 / 2g = 543.7.
    EXPECT_NEAR(top, 544, 12) << static_cast<int>(c.mode);
    // The step after Destroy takes the ball out of the world before the next case puts its own at
    // the same spot.
    Destroy(o);
    steps(1);
  }
}

TEST_F(Physics, SensorReportsOneTriggerAndSolidBoxOneContact) {
  GameObject& falling = ball("ball", {0, 0});
  GameObject& area = box("monstercollider", {0, -200}, {200, 50}, true);
  GameObject& pot = box("Pot", {0, -500}, {300, 50});
  auto& ballSeen = falling.addBehaviour<Recorder>();
  auto& areaSeen = area.addBehaviour<Recorder>();
  auto& potSeen = pot.addBehaviour<Recorder>();
  // The ball lands after about 1.2 s of these 3 s, so it lies on the pot for the rest. The counts
  // of one show that a lasting contact is not reported again.
  steps(150);

  EXPECT_EQ(ballSeen.triggers, std::vector<std::string>{"monstercollider"});
  EXPECT_EQ(areaSeen.triggers, std::vector<std::string>{"ball"});
  EXPECT_TRUE(areaSeen.collisions.empty());
  ASSERT_EQ(potSeen.collisions.size(), 1u);
  ASSERT_EQ(ballSeen.collisions.size(), 1u);
  EXPECT_TRUE(potSeen.triggers.empty());

  const Collision& atPot = potSeen.collisions[0];
  EXPECT_EQ(atPot.gameObject, &falling);
  EXPECT_EQ(atPot.rigidbody, falling.getBehaviour<Rigidbody>());
  EXPECT_EQ(atPot.ownCollider, pot.getBehaviour<Collider>());
  // Seen from the pot, this is the ball's velocity before the impact stopped it: a fall of 439
  // units gives about 719 units/s, well past 500.
  EXPECT_LT(atPot.relativeVelocity.y, -500);  // the ball came down fast
  const Collision& atBall = ballSeen.collisions[0];
  EXPECT_EQ(atBall.gameObject, &pot);
  EXPECT_EQ(atBall.rigidbody, nullptr);   // a pot is static
  EXPECT_NEAR(atBall.normal.y, 1, 1e-3);  // pushes the ball up
  // The contact lies on the pot's top face, -500 + 25.
  EXPECT_NEAR(atBall.point.y, -475, 2);
  // The ball went through the area and rests on the pot.
  EXPECT_NEAR(falling.transform().position().y, -475 + 36, 2);
}

TEST_F(Physics, HandlerThatSwitchesTheColliderOffEndsTheOtherReports) {
  // Pot rules: on a catch the ball is made kinematic, its collider disabled and it is destroyed.
  // Landing across two pots at once must be caught once.
  Ref<GameObject> falling = ball("ball", {0, 0}).ref();
  int catches = 0;
  // The pots span -79 to -1 and 1 to 79. The ball's radius of 36 bridges the gap of 2, so it comes
  // down on both edges together.
  for (float x : {-40.0f, 40.0f}) {
    auto& seen = box("Pot", {x, -300}, {78, 50}).addBehaviour<Recorder>();
    seen.onHit = [&](const Collision& c) {
      ++catches;
      c.rigidbody->setKinematic(true);
      // Switching the collider off inside the handler has to cancel what the other pot would still
      // be told about this landing; otherwise catches would reach 2.
      c.collider->setEnabled(false);
      Destroy(*c.gameObject);
    };
  }
  steps(100);
  EXPECT_EQ(catches, 1);
  EXPECT_FALSE(falling);
  EXPECT_EQ(world.bodyCount(), 2u);  // the ball's body went with it
}

TEST_F(Physics, ThrowingHandlerIsLoggedAndTheOtherSideStillHears) {
  GameObject& falling = ball("ball", {0, 0});
  auto& thrower = box("Pot", {0, -200}, {300, 50}).addBehaviour<Recorder>();
  thrower.onHit = [](const Collision&) { throw std::runtime_error("boom"); };
  auto& ballSeen = falling.addBehaviour<Recorder>();
  LogCapture log;
  // The exception must not leave the frame call, or the test would end here. It costs one error in
  // the log and the remaining steps go on.
  steps(100);
  EXPECT_EQ(ballSeen.collisions.size(), 1u);
  EXPECT_EQ(log.count(LogLevel::error), 1u);
}

TEST_F(Physics, DisabledColliderOrInactiveObjectLetsBodiesThrough) {
  GameObject& falling = ball("ball", {0, 0});
  GameObject& floor = box("floor", {0, -200}, {300, 50});
  auto& seen = floor.addBehaviour<Recorder>();
  floor.getBehaviour<Collider>()->setEnabled(false);
  // These 1.2 s are a fall of about 424 units, far enough to pass the floor at -200.
  steps(60);
  EXPECT_LT(falling.transform().position().y, -300);
  EXPECT_TRUE(seen.collisions.empty());

  // Back on, and an inactive object is out of the world just the same.
  floor.getBehaviour<Collider>()->setEnabled(true);
  floor.transform().setPosition(Vec2{0, -1500});
  floor.setActive(false);
  steps(60);
  // 2.4 s of falling from rest come to about 1695 units, so the ball is beyond the inactive floor
  // at -1500.
  EXPECT_LT(falling.transform().position().y, -1600);
  floor.setActive(true);
  floor.transform().setPosition(Vec2{0, -3000});
  falling.transform().setPosition(Vec2{0, -2800});
  // Clears the speed built up so far, so the ball drops from rest. It lands on the floor's top at
  // -2975 and rests one radius above it, at -2939.
  falling.getBehaviour<Rigidbody>()->setVelocity({0, 0});
  steps(60);
  EXPECT_EQ(seen.collisions.size(), 1u);
  EXPECT_NEAR(falling.transform().position().y, -2939, 2);
}

TEST_F(Physics, KinematicBodyFollowsItsTransformAndIgnoresGravity) {
  GameObject& parked = ball("parked", {0, 0});
  Rigidbody& body = *parked.getBehaviour<Rigidbody>();
  body.setKinematic(true);
  GameObject& wall = box("wall", {0, -100}, {300, 50});
  auto& seen = wall.addBehaviour<Recorder>();
  steps(30);
  EXPECT_EQ(parked.transform().position().y, 0);
  parked.transform().setPosition(Vec2{0, -100});  // into the static wall: kinematic meets no static
  steps(5);
  EXPECT_TRUE(seen.collisions.empty());
  // The point is 10 below both centres, inside the wall's half height of 25 and the ball's radius
  // of 36.
  EXPECT_EQ(physics::overlapPointAll({0, -110}).size(), 2u);  // but both are where they were put

  body.setKinematic(false);  // now it falls
  parked.transform().setPosition(Vec2{0, 300});
  // A fall of about 106 units in 0.6 s, which ends well above the wall.
  steps(30);
  EXPECT_LT(parked.transform().position().y, 300);
}

TEST_F(Physics, OneBodyPerObjectAndASecondSmallerCircle) {
  GameObject& o = scene.createObject("Ball54");
  o.addBehaviour<CircleCollider>(36.0f);  // collider first: a static body until it gets a Rigidbody
  EXPECT_EQ(world.bodyCount(), 1u);
  // Adding the Rigidbody turns the existing static body into a moving one instead of making a
  // second; asking again returns the same component.
  Rigidbody& body = ensureRigidbody(o);
  EXPECT_EQ(&ensureRigidbody(o), &body);
  EXPECT_EQ(&ensureCircleCollider(o), o.getBehaviour<CircleCollider>());
  o.addBehaviour<CircleCollider>(0.5f);  // the monster bubble's inner collider
  EXPECT_EQ(world.bodyCount(), 1u);
  EXPECT_EQ(o.getBehaviours<CircleCollider>().size(), 2u);

  {
    LogCapture log;
    Rigidbody& extra = o.addBehaviour<Rigidbody>();  // shares the one body
    EXPECT_EQ(log.count(LogLevel::warning), 1u);
    extra.setKinematic(true);
    // Both components act on the one body, so a change made through either shows in the other.
    EXPECT_TRUE(body.isKinematic());
    extra.setKinematic(false);
    EXPECT_EQ(world.bodyCount(), 1u);
  }

  // With no gravity the impulse alone moves the body: 500 at mass 1 is 500 units/s, so one second
  // of steps ends near x = 500.
  body.setGravityScale(0);
  body.addForce({500, 0}, ForceMode::impulse);  // mass 1 whatever the colliders
  EXPECT_NEAR(body.velocity().x, 500, 1e-3);
  steps(50);
  EXPECT_NEAR(o.transform().position().x, 500, 1);

  Destroy(o);
  steps(1);
  EXPECT_EQ(world.bodyCount(), 0u);
}

TEST_F(Physics, FreezeRotationKeepsABodyUpright) {
  GameObject& floor = box("slope", {0, -100}, {400, 20});
  floor.transform().setRotation(30);
  GameObject& rolling = ball("rolling", {0, 0});
  // The slope's centre line has risen by 150 x tan 30, about 87, at this x, so this ball starts
  // higher to clear it.
  GameObject& upright = ball("upright", {150, 60});
  upright.getBehaviour<Rigidbody>()->setFreezeRotation(true);
  steps(60);
  EXPECT_NE(rolling.transform().rotation(), 0);
  // Compared exactly, because a frozen rotation must not drift even by a rounding error.
  EXPECT_EQ(upright.transform().rotation(), 0);
}

TEST_F(Physics, NonFiniteValuesNeverReachTheWorld) {
  GameObject& o = ball("ball", {0, 0}, 0);
  Rigidbody& body = *o.getBehaviour<Rigidbody>();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Each of these four calls carries one value that is not finite. The body has to go on as if
  // they had not been made, since a single NaN would spread through later steps.
  body.setVelocity({nan, 0});
  body.addForce({0, std::numeric_limits<float>::infinity()});
  body.setGravityScale(nan);
  o.transform().setPosition(Vec2{nan, 5});
  steps(3);
  o.transform().setPosition(Vec2{100, 0});
  steps(1);
  EXPECT_EQ(body.velocity(), Vec2(0, 0));
  EXPECT_NEAR(o.transform().position().x, 100, 1e-3);
  // Finding the ball here shows that the body itself followed the new position, not just the
  // transform.
  EXPECT_NE(physics::overlapPoint({100, 0}), nullptr);
}

TEST_F(Physics, CollidersFollowTheObjectsScale) {
  GameObject& o = scene.createObject("scaled");
  o.addBehaviour<CircleCollider>(0.5f);
  o.transform().setLocalScale({72, 72, 1});  // a bubble drawn as a unit sprite at 72
  // The radius is 0.5 x 72 = 36, so 30 is inside and 40 outside. No step runs after the rescale,
  // so the query itself must use the current scale.
  EXPECT_NE(physics::overlapPoint({30, 0}), nullptr);
  EXPECT_EQ(physics::overlapPoint({40, 0}), nullptr);
}

TEST_F(Physics, PointAndRayQueriesFindTheFirstCollider) {
  GameObject& back = box("background", {0, 0}, {1000, 1000}, true);
  // Both boxes contain the point (10, 10), so z decides between them: 0 for the zone is nearer
  // than 10 here.
  back.transform().setPosition({0, 0, 10});
  GameObject& zone = box("zone", {0, 0}, {100, 100}, true);
  zone.setTag("touchzone");
  zone.transform().setPosition({0, 0, 0});
  box("wall", {300, 0}, {20, 400});
  scene.createObject("edge").addBehaviour<EdgeCollider>(std::vector<Vec2>{{-600, -600}, {600, -600}});

  Collider* under = physics::overlapPoint({10, 10});
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->gameObject().tag(), "touchzone");  // nearest the camera
  EXPECT_EQ(physics::overlapPointAll({10, 10}).size(), 2u);
  EXPECT_EQ(physics::overlapPoint({2000, 0}), nullptr);

  auto hit = physics::raycast({100, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "wall");  // the ray starts inside the background: not hit
  // The wall's near face is at 300 - 10 = 290, which is 190 from the ray's start.
  EXPECT_NEAR(hit->point.x, 290, 0.5);
  EXPECT_NEAR(hit->distance, 190, 0.5);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4);
  // The length of 700 would reach below the edge at y = -600, so the miss comes from x alone.
  auto down = physics::raycast({700, 0}, {0, -1}, 700);
  EXPECT_FALSE(down);  // the edge ends at x = 600
  auto floor = physics::raycast({0, 0}, {0, -1});
  ASSERT_TRUE(floor);
  EXPECT_EQ(floor->gameObject->name(), "edge");
  // A zero direction, a NaN start and a zero length each have to give no hit instead of failing.
  EXPECT_FALSE(physics::raycast({0, 0}, {0, 0}));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(physics::raycast({nan, 0}, {1, 0}));
  EXPECT_EQ(physics::overlapPoint({0, nan}), nullptr);
  EXPECT_FALSE(physics::raycast({0, 0}, {1, 0}, 0));
}

}  // namespace
}  // namespace engine
