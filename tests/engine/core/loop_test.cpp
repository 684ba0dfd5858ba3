/*
 * Drives an Engine by hand with chosen frame lengths and checks what runs in each frame and in
 * which order. Small behaviours and one system write to a journal or a counter as their hooks are
 * called, and the tests compare the result. Fixed steps last 0.02 s and are paid for out of the
 * scaled frame time, with the remainder carried over to the next frame. Many of the frame lengths
 * are therefore picked to cause, or to avoid, a fixed step.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct FixedCounter : Behaviour {
  int steps = 0;
  void fixedUpdate() override { ++steps; }
};

class FixedStepRate : public testing::TestWithParam<int> {};

// At 30 fps a frame holds one or two steps, and at 144 fps many frames hold none. The count must
// still be exact at each full second, so the rounding in 1/30 or 1/144 may not lose or add a step
// at the boundary.
TEST_P(FixedStepRate, FiftyFixedStepsPerSimulatedSecond) {
  const int fps = GetParam();
  Engine engine;
  auto& counter = engine.scenes().active().createObject("c").addBehaviour<FixedCounter>();
  for (int second = 1; second <= 5; ++second) {
    for (int i = 0; i < fps; ++i) engine.frame(1.0f / static_cast<float>(fps));
    EXPECT_EQ(counter.steps, 50 * second) << "after " << second << " s at " << fps << " fps";
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, FixedStepRate, testing::Values(30, 60, 144));

TEST(Loop, LongFramesAreClampedAndTimeScaleSlowsFixedSteps) {
  Engine engine;
  auto& counter = engine.scenes().active().createObject("c").addBehaviour<FixedCounter>();
  // The clamped 0.1 s pays for 0.1 / 0.02 = 5 steps.
  engine.frame(2.0f);  // a stall: counts as 0.1 s
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.1f);
  EXPECT_EQ(counter.steps, 5);
  // With the scale at 0 the frame adds nothing to the scaled clock, so no step runs. The unscaled
  // clock goes on from 0.1 to 0.15 s.
  engine.time().setTimeScale(0);
  engine.frame(0.05f);
  EXPECT_EQ(counter.steps, 5);
  EXPECT_FLOAT_EQ(engine.time().unscaledTime(), 0.15f);
  EXPECT_FLOAT_EQ(engine.time().time(), 0.1f);
  engine.time().setTimeScale(0.5f);
  // Half of 0.08 s is 0.04 s, which pays for two more steps: 5 + 2 = 7.
  engine.frame(0.08f);
  EXPECT_EQ(counter.steps, 7);
}

// Every phase of one frame writes into the journal, so the order shows.
struct Journal {
  std::vector<std::string> lines;
};

struct PhaseSystem : System {
  explicit PhaseSystem(Journal& j) : journal(j) {}
  void beginFrame() override { journal.lines.push_back("input"); }
  // to_string(0.02f) gives "0.020000", and its first four characters are "0.02".
  void fixedStep(float dt) override { journal.lines.push_back("physics " + std::to_string(dt).substr(0, 4)); }
  void endFrame() override { journal.lines.push_back("endFrame"); }
  void render() override { journal.lines.push_back("render"); }
  Journal& journal;
};

struct PhaseBehaviour : Behaviour {
  Journal* journal = nullptr;
  // This runs inside addBehaviour, before the test has set journal, so nothing here may write to
  // it yet. The handlers read the pointer only when they are called.
  void awake() override {
    startRoutine(routine());  // made at time 0: its wait ends inside the first frame
    on("tweened", [this] { journal->lines.push_back("tween"); });
    on("called", [this] { journal->lines.push_back("delayed call"); });
  }
  void start() override {
    // The call, the tween and the destruction are all asked for here with no delay, yet each waits
    // for its own phase later in the same frame. That is how one frame can show them all.
    journal->lines.push_back("start");
    invoke("called", 0);
    moveTo(gameObject(), {.x = 1, .time = 0, .oncomplete = "tweened"});
    Destroy(gameObject());
  }
  void fixedUpdate() override { journal->lines.push_back("fixedUpdate"); }
  void update() override { journal->lines.push_back("update"); }
  void onDestroy() override { journal->lines.push_back("onDestroy"); }
  Routine routine() {
    co_await Wait(0.01f);
    journal->lines.push_back("routine");
  }
};

TEST(Loop, PhasesRunInTheDocumentedOrder) {
  Engine engine;
  Journal journal;
  engine.addSystem(std::make_unique<PhaseSystem>(journal));
  engine.scenes().active().createObject("o").addBehaviour<PhaseBehaviour>().journal = &journal;
  // A frame of 0.02 s holds exactly one fixed step, so each phase shows up once. It is also longer
  // than the routine's wait of 0.01 s.
  engine.frame(0.02f);
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"input", "start", "fixedUpdate", "physics 0.02", "update", "routine",
                                      "delayed call", "tween", "onDestroy", "endFrame", "render"}));
  EXPECT_NE(engine.findSystem<PhaseSystem>(), nullptr);
}

TEST(Loop, TimeInsideAFixedStepIsTheFixedClock) {
  Engine engine;
  struct Probe : Behaviour {
    std::vector<float> dts, times;
    void fixedUpdate() override {
      dts.push_back(engine().time().deltaTime());
      times.push_back(engine().time().time());
    }
  };
  auto& probe = engine.scenes().active().createObject("p").addBehaviour<Probe>();
  // Two steps fit into 0.05 s and 0.01 s is left over. Within the steps the clock reads 0.02 and
  // 0.04, and after the frame deltaTime is the frame's own 0.05 again.
  engine.frame(0.05f);
  EXPECT_EQ(probe.dts, (std::vector<float>{0.02f, 0.02f}));
  ASSERT_EQ(probe.times.size(), 2u);
  EXPECT_FLOAT_EQ(probe.times[0], 0.02f);
  EXPECT_FLOAT_EQ(probe.times[1], 0.04f);
  EXPECT_FLOAT_EQ(engine.time().deltaTime(), 0.05f);
}

TEST(Loop, CurrentEngineIsTheLatestAlive) {
  Engine outer;
  EXPECT_EQ(&Engine::current(), &outer);
  {
    // The inner engine takes over while it lives, and its destruction must hand the role back to
    // the outer one.
    Engine inner;
    EXPECT_EQ(&Engine::current(), &inner);
  }
  EXPECT_EQ(&Engine::current(), &outer);
}

struct StartNote : Behaviour {
  explicit StartNote(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
  void start() override { journal.push_back(name); }
  std::vector<std::string>& journal;
  std::string name;
};

// Starts come from a queue, not a search, but keep the order of every other hook: the persistent
// scene first, then objects as made, each object's behaviours as added; a switched-off object's
// wait until it is switched on.
TEST(Loop, StartsRunInCreationOrderAndWaitForTheirObject) {
  std::vector<std::string> journal;
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& a = scene.createObject("a");
  GameObject& off = scene.createObject("off");
  GameObject& c = scene.createObject("c");
  GameObject& kept = scene.createObject("kept");
  engine.scenes().dontDestroyOnLoad(kept);
  // The behaviours are added in a different order from their objects. "a2" comes after "c" here
  // but must start before it, because the order of the objects counts first.
  c.addBehaviour<StartNote>(journal, "c");
  a.addBehaviour<StartNote>(journal, "a1");
  off.addBehaviour<StartNote>(journal, "off");
  // Switched off after the add but before the first frame, so its start is still pending.
  off.setActive(false);
  kept.addBehaviour<StartNote>(journal, "kept");
  a.addBehaviour<StartNote>(journal, "a2");
  engine.frame(1.0f / 60);
  EXPECT_EQ(journal, (std::vector<std::string>{"kept", "a1", "a2", "c"}));
  // A frame in between shows that the waiting start is not dropped. The final size of 5 shows that
  // no start ran twice.
  engine.frame(1.0f / 60);
  off.setActive(true);
  engine.frame(1.0f / 60);
  EXPECT_EQ(journal.back(), "off");
  EXPECT_EQ(journal.size(), 5u);
}

// Idles after its first update until woken; notes each update.
struct Dozer : Behaviour {
  explicit Dozer(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
  void update() override {
    journal.push_back(name);
    setUpdating(false);
  }
  void wake() { setUpdating(true); }
  std::vector<std::string>& journal;
  std::string name;
};

// Wakes its target when told to, in the hook it is told.
struct Waker : Behaviour {
  Dozer* target = nullptr;
  bool inFixed = false, inUpdate = false;
  void fixedUpdate() override {
    // The exchange clears the flag as it reads it, so setting it wakes the target once and not in
    // every later step.
    if (std::exchange(inFixed, false)) target->wake();
  }
  void update() override {
    if (std::exchange(inUpdate, false)) target->wake();
    if (GameObject* o = std::exchange(switchOn, nullptr)) o->setActive(true);
  }
  GameObject* switchOn = nullptr;
};

// An idle behaviour leaves the round; woken, it is updated in the same frame if the round has
// not passed it yet (a fixed step, or an earlier behaviour's update), else in the next.
TEST(Loop, IdleBehavioursLeaveTheRoundAndComeBackInOrder) {
  std::vector<std::string> journal;
  Engine engine;
  Scene& scene = engine.scenes().active();
  auto& early = scene.createObject("early").addBehaviour<Waker>();
  auto& dozer = scene.createObject("dozer").addBehaviour<Dozer>(journal, "dozer");
  auto& late = scene.createObject("late").addBehaviour<Waker>();
  early.target = late.target = &dozer;
  // The dozer updates once in this frame and then idles, so the next frame adds nothing.
  engine.frame(0.01f);
  engine.frame(0.005f);
  EXPECT_EQ(journal.size(), 1u);
  // The early object was made before the dozer, so its update runs while the dozer's turn is still
  // to come.
  early.inUpdate = true;
  engine.frame(0.005f);
  EXPECT_EQ(journal.size(), 2u) << "woken by an earlier update";
  // The late object's update comes after the dozer's turn, so the wake only counts in the
  // following frame.
  late.inUpdate = true;
  engine.frame(0.005f);
  EXPECT_EQ(journal.size(), 2u) << "woken by a later update";
  engine.frame(0.005f);
  EXPECT_EQ(journal.size(), 3u);
  late.inFixed = true;
  // A full 0.02 s guarantees a fixed step whatever was left over. Fixed steps run before the
  // updates, so even the late waker is in time.
  engine.frame(0.02f);
  EXPECT_EQ(journal.size(), 4u) << "woken in a fixed step";
  // The wake is remembered while the object is off. Once the early object switches it on, the
  // dozer updates in that same frame.
  dozer.wake();
  dozer.gameObject().setActive(false);
  engine.frame(0.005f);
  EXPECT_EQ(journal.size(), 4u) << "waits while its object is off";
  early.switchOn = &dozer.gameObject();
  engine.frame(0.005f);
  EXPECT_EQ(journal.size(), 5u) << "switched on by an earlier update";
}

struct MakesOneOnTheWayOut : Behaviour {
  // Adds an object to the scene while that scene is being torn down.
  void onDestroy() override { gameObject().scene().createObject("late").addBehaviour<Behaviour>(); }
};

TEST(Loop, ABehaviourAddedWhileTheEngineGoesIsHarmless) {
  Engine engine;
  // Nothing is asserted: the object is only destroyed when the engine goes, so the test passes if
  // that teardown ends normally.
  engine.scenes().active().createObject("last").addBehaviour<MakesOneOnTheWayOut>();
  engine.frame(1.0f / 60);
}

}  // namespace
}  // namespace engine
