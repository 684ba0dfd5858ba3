#include "tests/support/colour_vision.h"

#include <gtest/gtest.h>

namespace testsupport {
namespace {

TEST(ColourVision, Ciede2000MatchesThePublishedPairs) {
  // Pairs from Sharma, Wu and Dalal's test data, chosen to cover the hue wrap-around, a grey
  // and a large difference.
  struct Pair {
    Lab x, y;
    double difference;
  };
  const Pair pairs[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
      {{50, 0, 0}, {50, -1, 2}, 2.3669},
      {{50, 2.49, -0.001}, {50, -2.49, 0.0009}, 7.1792},
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
  };
  for (const Pair& p : pairs) {
    EXPECT_NEAR(ciede2000(p.x, p.y), p.difference, 1e-4);
    EXPECT_NEAR(ciede2000(p.y, p.x), p.difference, 1e-4);
  }
}

TEST(ColourVision, SrgbReachesTheKnownLabValues) {
  const Lab red = seenAs(Vision::Normal, 255, 0, 0);
  EXPECT_NEAR(red.L, 53.24, 0.01);
  EXPECT_NEAR(red.a, 80.09, 0.02);
  EXPECT_NEAR(red.b, 67.20, 0.02);
  EXPECT_NEAR(seenAs(Vision::Normal, 255, 255, 255).L, 100, 1e-3);
}

TEST(ColourVision, DichromatsLoseTheirConfusionAxis) {
  // Greys look the same to everyone; red and green, far apart to normal vision, come close for
  // protanopes and deuteranopes but not for tritanopes, and blue and green the other way round.
  const double greyShift = ciede2000(seenAs(Vision::Normal, 128, 128, 128), seenAs(Vision::Tritanopia, 128, 128, 128));
  EXPECT_LT(greyShift, 0.1);
  auto apart = [](Vision v, std::array<double, 3> x, std::array<double, 3> y) {
    return ciede2000(seenAs(v, x[0], x[1], x[2]), seenAs(v, y[0], y[1], y[2]));
  };
  const std::array<double, 3> red{200, 80, 60}, green{110, 140, 50}, blue{60, 120, 200}, teal{60, 160, 130};
  EXPECT_GT(apart(Vision::Normal, red, green), 30);
  EXPECT_LT(apart(Vision::Deuteranopia, red, green), 12);
  EXPECT_LT(apart(Vision::Protanopia, red, green), apart(Vision::Normal, red, green) / 2);
  EXPECT_GT(apart(Vision::Tritanopia, red, green), 20);
  EXPECT_LT(apart(Vision::Tritanopia, blue, teal), apart(Vision::Normal, blue, teal) / 2);
}

}  // namespace
}  // namespace testsupport
