#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;

// The behaviours one per-frame hook (update, fixed update) of a scene goes round, in the order
// hooks run: their objects' creation order, then the order they were added. A behaviour is in
// it from when it is added until it has started and has nothing to do, so a frame costs what is
// at work rather than everything that exists. It may be changed while it is walked.
class HookRound {
 public:
  // `listed` is the behaviour's flag that says it is in this round.
  explicit HookRound(bool Behaviour::*listed) : listed_(listed) {}
  HookRound(const HookRound&) = delete;
  HookRound& operator=(const HookRound&) = delete;

  // Joins at its place (`order` is its object's scene order); nothing if it is in already.
  void add(Behaviour& behaviour, std::uint64_t order);
  // Leaves; nothing if it is not in.
  void remove(Behaviour& behaviour, std::uint64_t order);

  // Visits in order those whose objects were made up to `newest` (objects made during the walk
  // wait for the next one). `visit(behaviour)` returns whether it stays in the round.
  template <class Visit>
  void walk(std::uint64_t newest, Visit&& visit) {
    for (cursor_ = 0; cursor_ < entries_.size(); ++cursor_) {
      const Entry entry = entries_[cursor_];
      if (entry.behaviour == nullptr) continue;
      if (entry.order > newest) break;
      // Joins and leaves during the visit keep cursor_ on this entry.
      if (!visit(*entry.behaviour)) leaveAtCursor(*entry.behaviour);
    }
    cursor_ = kNotWalking;
    if (holeCount_ != 0) compact();
  }

 private:
  struct Entry {
    std::uint64_t order;
    std::uint64_t serial;
    Behaviour* behaviour;  // null once it left (until the holes are closed)
  };
  static constexpr std::size_t kNotWalking = ~std::size_t(0);
  void leaveAtCursor(Behaviour& behaviour);
  void compact();

  bool Behaviour::*listed_;
  std::vector<Entry> entries_;
  std::size_t cursor_ = kNotWalking;
  std::size_t holeCount_ = 0;
};

}  // namespace engine
