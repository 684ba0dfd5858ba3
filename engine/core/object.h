#pragma once

#include <cstdint>

namespace engine {

// Base of everything a Ref<T> can point at (game objects and behaviours). Each object owns a
// slot in one table; the slot's generation changes when the object dies, so stale handles read
// empty instead of dangling.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique among live objects; reused (with a new generation) after the object is gone.
  std::uint32_t instanceId() const { return slot_; }

 protected:
  Object();
  // Makes every handle to this object read empty now, before the destructor chain runs.
  void retireHandles();

 private:
  template <class> friend class Ref;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

namespace detail {
// The live object in a slot if its generation still matches, else nullptr.
Object* resolveHandle(std::uint32_t slot, std::uint32_t generation);
}  // namespace detail

}  // namespace engine
