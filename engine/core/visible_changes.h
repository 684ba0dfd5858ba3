#pragma once

#include <cstdint>

namespace engine {

// Counts changes to anything a player could see: a transform, a renderer's looks, an object or
// behaviour switched on or off, one made or destroyed. A window draws a frame only when the
// count moved since the frame it last drew, so a still screen costs no drawing at all.
class VisibleChanges {
 public:
  static void mark() { ++count_; }
  static std::uint64_t count() { return count_; }

 private:
  static inline std::uint64_t count_ = 0;
};

}  // namespace engine
