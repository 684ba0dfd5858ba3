#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/object.h"

namespace engine {

// Generation-checked handle to a GameObject or a Behaviour. Reads empty once the object has
// been destroyed (at the end of the frame that destroyed it), so it never dangles.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: implicit, like a pointer
  Ref(T* p) {             // NOLINT: implicit, like a pointer
    if (p != nullptr) {
      const Object* o = p;
      slot_ = o->slot_;
      generation_ = o->generation_;
    }
  }
  Ref(T& r) : Ref(&r) {}  // NOLINT
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : Ref(other.get()) {}  // NOLINT: upcast like a pointer

  T* get() const {
    Object* o = detail::resolveHandle(slot_, generation_);
    return o != nullptr ? static_cast<T*>(o) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }

  // Same live object, or both empty (a stale handle counts as empty), like pointers.
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  // Checked downcast: empty if the object is not a U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  void reset() { slot_ = generation_ = 0; }

 private:
  template <class>
  friend class Ref;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
