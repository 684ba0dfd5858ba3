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
  template <class>
  friend class Ref;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

namespace detail {
struct HandleSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
// The slot table's storage, kept current as it grows. Inline lookups keep a Ref as cheap as
// a pointer in the board scans that read hundreds of them per step.
extern HandleSlot* handleSlots;

// The live object in a slot if its generation still matches, else nullptr.
inline Object* resolveHandle(std::uint32_t slot, std::uint32_t generation) {
  if (slot == 0) return nullptr;
  const HandleSlot& s = handleSlots[slot];
  return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace engine
