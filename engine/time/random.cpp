#include "engine/time/random.h"

#include <limits>

namespace engine {

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Unbiased: reject the top sliver that would favour low values.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t r;
  do r = next();
  while (r >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::range(float min, float max) {
  // 24 random bits over [0, 2^24 - 1] gives a fraction where both 0 and 1 can come up.
  constexpr std::uint64_t kSteps = (1u << 24) - 1;
  double u = static_cast<double>(next() >> 40) / static_cast<double>(kSteps);
  return static_cast<float>(min + (static_cast<double>(max) - min) * u);
}

}  // namespace engine
