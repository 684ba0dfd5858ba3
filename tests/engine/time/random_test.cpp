/*
 * Pins down the range rules of the random numbers, their replay from a seed, and the engine's own
 * generator, which a test can swap for a scripted one.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/time/random.h"

namespace engine {
namespace {

TEST(Random, IntegerRangesExcludeTheTopAndFloatRangesIncludeIt) {
  Random random(42);
  std::set<int> seen;
  // With 2000 draws from three values, missing one of them is practically impossible, so the exact
  // set can be compared.
  for (int i = 0; i < 2000; ++i) {
    int v = random.range(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);
    seen.insert(v);
    float f = random.range(205.0f, 405.0f);
    ASSERT_GE(f, 205.0f);
    ASSERT_LE(f, 405.0f);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(random.range(5, 5), 5);  // empty range
  // A top below the bottom counts as empty and gives the bottom, as range(5, 5) does.
  EXPECT_EQ(random.range(5, 2), 5);
  EXPECT_EQ(random.range(-3, -2), -3);
  EXPECT_FLOAT_EQ(random.range(2.0f, 2.0f), 2.0f);
}

TEST(Random, TheSameSeedReplaysTheSameNumbers) {
  Random a(7), b(7), c(8);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    int x = a.range(0, 1000);
    EXPECT_EQ(x, b.range(0, 1000));
    differs = differs || x != c.range(0, 1000);
  }
  EXPECT_TRUE(differs);
  // Both generators have already drawn numbers. Seeding again must put them back at the same
  // starting point.
  a.seed(7);
  b.seed(7);
  EXPECT_EQ(a.range(0.0f, 1.0f), b.range(0.0f, 1.0f));
}

TEST(Random, TheEngineServiceIsSeededAndReplaceable) {
  Engine::Options options;
  options.seed = 99;
  Engine engine(options);
  Random reference(99);
  // The sequences match because both generators make their first draw here with the same bounds.
  EXPECT_EQ(engine.random().range(0, 1 << 30), reference.range(0, 1 << 30));

  struct Scripted : Random {
    int range(int, int) override { return 3; }
    float range(float min, float) override { return min; }
  };
  engine.setRandom(std::make_unique<Scripted>());
  EXPECT_EQ(engine.random().range(1, 7), 3);
  EXPECT_EQ(engine.random().range(2.5f, 9.0f), 2.5f);
}

}  // namespace
}  // namespace engine
