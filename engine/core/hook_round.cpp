/*
 * Keeps a list sorted by scene order, then serial, that may change while it is walked. A join
 * shifts the cursor along with the entries, while a leave only blanks its entry, so no index
 * moves. The holes are closed once the walk has ended.
 */
#include "engine/core/hook_round.h"

#include <algorithm>

#include "engine/core/behaviour.h"

namespace engine {
namespace {

struct Key {
  std::uint64_t order, serial;
};

template <class E>
bool before(const E& e, const Key& k) {
  return e.order != k.order ? e.order < k.order : e.serial < k.serial;
}

template <class E>
bool after(const Key& k, const E& e) {
  return k.order != e.order ? k.order < e.order : k.serial < e.serial;
}

}  // namespace

void HookRound::add(Behaviour& behaviour, std::uint64_t order) {
  if (behaviour.*listed_) return;
  behaviour.*listed_ = true;
  const Key key{order, behaviour.serial()};
  // Mostly the newest object: the end, without moving anything.
  auto at = entries_.end();
  // Lands behind a hole with the same key, so one that rejoins during its own visit comes after
  // the cursor.
  if (!entries_.empty() && !before(entries_.back(), key))
    at = std::upper_bound(entries_.begin(), entries_.end(), key, after<Entry>);
  const auto index = static_cast<std::size_t>(at - entries_.begin());
  entries_.insert(at, Entry{order, key.serial, &behaviour});
  // With the cursor on 3, a join at 2 pushes the visited entry to 4; following it avoids a second
  // visit.
  if (cursor_ != kNotWalking && index <= cursor_) ++cursor_;
}

void HookRound::remove(Behaviour& behaviour, std::uint64_t order) {
  if (!(behaviour.*listed_)) return;
  behaviour.*listed_ = false;
  const Key key{order, behaviour.serial()};
  // Holes keep their key, so one from an earlier leave may stand before the live entry.
  for (auto it = std::lower_bound(entries_.begin(), entries_.end(), key, before<Entry>);
       it != entries_.end() && it->order == order && it->serial == key.serial; ++it) {
    if (it->behaviour != &behaviour) continue;
    it->behaviour = nullptr;
    ++holeCount_;
    return;
  }
}

void HookRound::leaveAtCursor(Behaviour& behaviour) {
  Entry& entry = entries_[cursor_];
  // It may have left and come back during its visit: then it stays, further on.
  if (entry.behaviour != &behaviour) return;
  entry.behaviour = nullptr;
  behaviour.*listed_ = false;
  ++holeCount_;
}

void HookRound::compact() {
  std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
  holeCount_ = 0;
}

}  // namespace engine
