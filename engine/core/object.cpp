#include "engine/core/object.h"

#include <vector>

namespace engine {
namespace {

using Slot = detail::HandleSlot;

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never handed out: it means "no object"
  std::vector<std::uint32_t> freeList;
};

// Never destroyed: handles held in static storage may still be read while the program exits.
SlotTable& table() {
  static SlotTable* t = new SlotTable;
  return *t;
}

}  // namespace

namespace detail {
HandleSlot* handleSlots = table().slots.data();
}  // namespace detail

Object::Object() {
  SlotTable& t = table();
  if (!t.freeList.empty()) {
    slot_ = t.freeList.back();
    t.freeList.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back(Slot{});
    detail::handleSlots = t.slots.data();
  }
  Slot& s = t.slots[slot_];
  s.object = this;
  generation_ = s.generation;
}

Object::~Object() { retireHandles(); }

void Object::retireHandles() {
  if (slot_ == 0) return;
  SlotTable& t = table();
  Slot& s = t.slots[slot_];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;  // 0 never matches a live object
  t.freeList.push_back(slot_);
  slot_ = 0;
}

}  // namespace engine
