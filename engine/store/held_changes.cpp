/*
 * Keeps one pending change per key, merging a newer change into the one already held, and lays it
 * over the file's value on a read. The merge and the read share applied, so an add treats a held
 * value just as it treats a stored one.
 */
#include "engine/store/held_changes.h"

#include <algorithm>
#include <limits>

namespace engine {

std::int64_t heldInIntRange(std::int64_t value) {
  return std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max());
}

std::optional<SettingValue> applied(const std::optional<SettingValue>& before, const SettingChange& change) {
  switch (change.kind) {
    case SettingChange::Kind::set: return change.value;
    case SettingChange::Kind::erase: return std::nullopt;
    case SettingChange::Kind::add: {
      const std::int64_t* held = before ? std::get_if<std::int64_t>(&*before) : nullptr;
      return heldInIntRange((held ? *held : change.base) + change.delta);
    }
  }
  return before;
}

void HeldChanges::hold(const std::string& key, const SettingChange& change) {
  auto found = changes_.find(key);
  if (found == changes_.end()) {
    changes_.emplace(key, change);
    return;
  }
  SettingChange& older = found->second;
  if (change.kind != SettingChange::Kind::add) {
    older = change;
  } else if (older.kind == SettingChange::Kind::add) {
    // The older base stays: adds of 5 and 3, the first with base 10, read as 10 + 8 = 18 over an
    // absent key.
    older.delta = heldInIntRange(older.delta + change.delta);
  } else {
    // An add over a known value is a plain set of the sum.
    std::optional<SettingValue> before;
    if (older.kind == SettingChange::Kind::set) before = older.value;
    // After an erase, before is empty: an add of 2 with base 7 becomes a set of 9. applied returns
    // a value for an add, so the dereference holds.
    older = SettingChange::set(*applied(before, change));
  }
}

std::optional<SettingValue> HeldChanges::over(std::string_view key, const std::optional<SettingValue>& inFile) const {
  if (auto found = changes_.find(key); found != changes_.end()) return applied(inFile, found->second);
  return inFile;
}

}  // namespace engine
