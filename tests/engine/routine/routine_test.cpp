/*
 * Runs coroutines as routines of a behaviour and checks when they wake and what ends them.
 * startRoutine() runs a routine up to its first wait, and later frames resume it once its wait is
 * over. A routine ends by returning, by throwing, by being stopped or with its behaviour's object,
 * and its coroutine frame is destroyed with it. Host notes the engine time after each wait, so
 * most tests compare that list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

// Notes the virtual time of each step of its routines.
class Host : public Behaviour {
 public:
  std::vector<float> times;
  // Every coroutine frame holding a copy raises the use count, which makes the frames' lifetimes
  // visible from outside.
  std::shared_ptr<int> alive = std::make_shared<int>(0);

  Routine ticks(int n, float wait) {
    for (int i = 0; i < n; ++i) {
      co_await Wait(wait);
      times.push_back(engine().time().time());
    }
  }
  Routine child() {
    co_await Wait(0.25f);
    // A value no clock gives, so the child's entry stands out from its parent's.
    times.push_back(-1);
  }
  Routine parent() {
    co_await child();
    times.push_back(engine().time().time());
    co_await WaitFrames(2);
    times.push_back(static_cast<float>(engine().time().frameCount()));
  }
  Routine holdsALocal() {
    std::shared_ptr<int> keep = alive;  // lives in the coroutine frame
    co_await Wait(100);
  }
  Routine throws() {
    // The wait puts the throw inside a later frame and not inside startRoutine().
    co_await Wait(0.1f);
    throw std::runtime_error("bad routine");
  }
};

class RoutineTest : public testing::Test {
 protected:
  Engine engine;
  Host& host = engine.scenes().active().createObject("host").addBehaviour<Host>();
  void run(float seconds, float dt) {
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) engine.frame(dt);
  }
};

TEST_F(RoutineTest, WaitsEndOnTheFirstFrameAtOrAfterTheirTime) {
  host.startRoutine(host.ticks(3, 0.5f));
  run(2, 0.1f);
  ASSERT_EQ(host.times.size(), 3u);
  EXPECT_NEAR(host.times[0], 0.5f, 1e-4f);
  EXPECT_NEAR(host.times[1], 1.0f, 1e-4f);
  EXPECT_NEAR(host.times[2], 1.5f, 1e-4f);
}

TEST_F(RoutineTest, ChainedWaitsDoNotDriftByAFrameEach) {
  // 0.05 s waits at 30 fps: each wake is noticed up to a frame late, but the next wait
  // counts from the intended time, so twenty of them end at 1.0 s, not 1.6 s.
  host.startRoutine(host.ticks(20, 0.05f));
  run(1, 1.0f / 30.0f);
  EXPECT_EQ(host.times.size(), 20u);
  // Shorter waits than a frame catch up within the frame.
  host.times.clear();
  host.startRoutine(host.ticks(100, 0.01f));
  // A hundred waits in sixty frames pass only if one frame can finish more than one wait.
  run(1, 1.0f / 60.0f);
  EXPECT_EQ(host.times.size(), 100u);
}

TEST_F(RoutineTest, ChildRoutinesRunInsideTheirParent) {
  host.startRoutine(host.parent());
  // The child's 0.25 s is noticed in frame 3, at 0.3 s, and the parent goes on in that same frame.
  run(0.3f, 0.1f);  // frames 1..3
  ASSERT_EQ(host.times.size(), 2u);
  EXPECT_EQ(host.times[0], -1);
  EXPECT_NEAR(host.times[1], 0.3f, 1e-4f);
  engine.frame(0.1f);
  EXPECT_EQ(host.times.size(), 2u);
  engine.frame(0.1f);
  ASSERT_EQ(host.times.size(), 3u);
  // Two frames counted from frame 3 end in frame 5; frame 4 must add nothing.
  EXPECT_EQ(host.times[2], 5.0f);
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
  bool ready = false;
  int after = 0;
  // The captures live in the lambda object and not in the coroutine frame, so waiter has to
  // outlive the routine it starts.
  auto waiter = [&]() -> Routine {
    co_await WaitUntil([&] { return ready; });
    ++after;
  };
  host.startRoutine(waiter());
  engine.frame(0.1f);
  EXPECT_EQ(after, 0);
  ready = true;
  engine.frame(0.1f);
  EXPECT_EQ(after, 1);
}

TEST_F(RoutineTest, RoutinesEndWithTheirBehavioursObject) {
  host.startRoutine(host.holdsALocal());
  host.startRoutine(host.holdsALocal());
  // One owner is the host and two are the started routines, which have already run as far as their
  // first wait.
  EXPECT_EQ(host.alive.use_count(), 3);
  // The host dies with its object, so only a weak pointer kept outside can tell afterwards whether
  // every owner is gone.
  std::weak_ptr<int> watch = host.alive;
  Destroy(host.gameObject());
  engine.frame(0.1f);
  EXPECT_EQ(engine.routines().count(), 0u);
  EXPECT_TRUE(watch.expired());  // every frame (and its locals) destroyed
}

TEST_F(RoutineTest, StopEndsOneRoutineAndStopAllTheRest) {
  RoutineId a = host.startRoutine(host.ticks(5, 0.1f));
  host.startRoutine(host.ticks(5, 0.1f));
  EXPECT_TRUE(engine.routines().isRunning(a));
  host.stopRoutine(a);
  EXPECT_FALSE(engine.routines().isRunning(a));
  engine.frame(0.1f);
  // The one entry comes from the second routine; the stopped one never reached its first tick.
  EXPECT_EQ(host.times.size(), 1u);
  host.stopAllRoutines();
  engine.frame(0.1f);
  EXPECT_EQ(host.times.size(), 1u);
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
  LogCapture log;
  host.startRoutine(host.throws());
  run(0.2f, 0.1f);
  EXPECT_EQ(log.lines(LogLevel::error), std::vector<std::string>{"routine ended by an exception: bad routine"});
  EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  // Filled in only when startRoutine() returns. The routine waits a frame before it reads the id,
  // so it does not see the 0.
  RoutineId id = 0;
  int steps = 0;
  auto selfStopping = [&]() -> Routine {
    for (;;) {
      co_await WaitFrames(1);
      // Here the coroutine stops itself while it is still running. It goes on to its next wait and
      // must not be resumed there: five frames pass and steps stays at 2.
      if (++steps == 2) host.stopRoutine(id);
    }
  };
  id = host.startRoutine(selfStopping());
  run(0.5f, 0.1f);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(engine.routines().count(), 0u);
}

}  // namespace
}  // namespace engine
