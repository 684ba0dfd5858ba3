/*
 * Drives calls scheduled by name through whole engine frames and checks when, in what order and to
 * whom they are delivered. Caller notes each name with the engine time at delivery, so the tests
 * compare a list after run() has stepped the clock. A call waits in the engine until a frame
 * reaches its time, and it goes away by firing, by being cancelled or with its object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {

class Caller : public Behaviour {
 public:
  std::vector<std::pair<std::string, float>> calls;
  void awake() override {
    // The lambda copies only the pointer, which stays good because it points to a string literal.
    for (const char* name : {"DelayCall", "showNext0", "tick"})
      on(name, [this, name] { calls.emplace_back(name, engine().time().time()); });
  }
};

class DelayedCallsTest : public testing::Test {
 protected:
  Engine engine;
  Caller& caller = engine.scenes().active().createObject("Controller").addBehaviour<Caller>();
  void run(float seconds, float dt) {
    // The half rounds to the nearest frame count; plain truncation could lose a frame when the
    // division comes out just under a whole number.
    for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) engine.frame(dt);
  }
};

TEST_F(DelayedCallsTest, OnceAndRepeatingFireAtTheirTimesWithoutDrift) {
  caller.invoke("DelayCall", 0.3f);
  caller.invokeRepeating("tick", 0.1f, 0.25f);
  run(1.0f, 1.0f / 30.0f);
  std::vector<std::string> order;
  std::vector<float> tickTimes;
  for (auto& [name, t] : caller.calls) {
    order.push_back(name);
    if (name == "tick") tickTimes.push_back(t);
  }
  // Due times are 0.1, 0.3, 0.35, 0.6 and 0.85 s; the next tick would be at 1.1 s, after the run.
  EXPECT_EQ(order, (std::vector<std::string>{"tick", "DelayCall", "tick", "tick", "tick"}));
  // Noticed on the first frame at or after 0.1, 0.35, 0.6, 0.85 s.
  ASSERT_EQ(tickTimes.size(), 4u);
  const float expected[] = {0.1f, 0.35f, 0.6f, 0.85f};
  for (std::size_t i = 0; i < 4; ++i) {
    // The small slack absorbs float error in the summed frame times; the upper bound keeps even
    // the fourth tick less than one frame late.
    EXPECT_GE(tickTimes[i] + 1e-4f, expected[i]);
    EXPECT_LT(tickTimes[i], expected[i] + 1.0f / 30.0f);
  }
  EXPECT_TRUE(caller.isInvoking("tick"));
  EXPECT_FALSE(caller.isInvoking("DelayCall"));
}

TEST_F(DelayedCallsTest, CancelByNameOrAll) {
  caller.invoke("DelayCall", 0.2f);
  caller.invoke("showNext0", 0.2f);
  caller.invokeRepeating("tick", 0.1f, 0.1f);
  caller.cancelInvoke("DelayCall");
  run(0.2f, 0.1f);
  caller.cancelInvoke();
  run(0.5f, 0.1f);
  std::vector<std::string> names;
  for (auto& c : caller.calls) names.push_back(c.first);
  // At 0.2 s both showNext0 and the second tick are due, and showNext0 comes first. The half
  // second run after cancelling everything adds nothing.
  EXPECT_EQ(names, (std::vector<std::string>{"tick", "showNext0", "tick"}));
  EXPECT_FALSE(caller.isInvoking());
}

TEST_F(DelayedCallsTest, ANameTheBehaviourDoesNotAnswerGoesToItsObject) {
  struct Sibling : Behaviour {
    int heard = 0;
    void awake() override {
      on("other", [this] { ++heard; });
    }
  };
  auto& sibling = caller.gameObject().addBehaviour<Sibling>();
  caller.invoke("other", 0.1f);
  caller.invoke("nobody", 0.1f);
  // Opened after both calls were scheduled: the missing receiver is reported when the call falls
  // due.
  LogCapture log;
  run(0.1f, 0.1f);
  EXPECT_EQ(sibling.heard, 1);
  EXPECT_EQ(log.lines(LogLevel::error),
            std::vector<std::string>{"message 'nobody' sent to 'Controller' has no receiver"});
}

TEST_F(DelayedCallsTest, CallsEndWithTheirObject) {
  caller.invokeRepeating("tick", 0.1f, 0.1f);
  Destroy(caller.gameObject());
  run(0.5f, 0.1f);
  EXPECT_EQ(engine.delayedCalls().count(), 0u);
}

TEST_F(DelayedCallsTest, ANonPositiveRepeatIsAnErrorAndCallsOnce) {
  LogCapture log;
  // An interval of zero would never move the next due time forward, so it is reported and treated
  // as a single call.
  caller.invokeRepeating("tick", 0.1f, 0);
  run(0.5f, 0.1f);
  EXPECT_EQ(caller.calls.size(), 1u);
  EXPECT_EQ(log.count(LogLevel::error), 1u);
}

}  // namespace
}  // namespace engine
