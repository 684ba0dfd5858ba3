#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one source of chance. Seedable, so a seed replays a game exactly; the ranges are virtual
// so tests can script the outcomes.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : engine_(seed) {}
  virtual ~Random() = default;

  void seed(std::uint64_t seed) { engine_.seed(seed); }
  // Uniform in [min, max); min when the range is empty.
  virtual int range(int min, int max);
  // Uniform in [min, max], both ends included.
  virtual float range(float min, float max);
  // Uniform in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 protected:
  std::uint64_t next() { return engine_(); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine
