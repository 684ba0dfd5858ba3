#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A stored setting: an integer or a string.
using SettingValue = std::variant<std::int64_t, std::string>;

// One change to a setting: set a value, erase it, or add to the integer there (the base
// stands in for an absent or non-integer value).
struct SettingChange {
  enum class Kind { set, erase, add };
  Kind kind = Kind::set;
  SettingValue value;
  std::int64_t delta = 0;
  std::int64_t base = 0;

  static SettingChange set(SettingValue v) { return {Kind::set, std::move(v), 0, 0}; }
  static SettingChange erase() { return {Kind::erase, {}, 0, 0}; }
  static SettingChange add(std::int64_t delta, std::int64_t base) { return {Kind::add, {}, delta, base}; }
};

// What a setting holds after the change, given what it held before.
std::optional<SettingValue> applied(const std::optional<SettingValue>& before, const SettingChange& change);

// Sums kept inside the 32-bit range the game's counters live in.
std::int64_t heldInIntRange(std::int64_t value);

// Writes the file did not take yet, newest per key, kept until a retry gets them all in at
// once. Reads look through them, so the game sees what it wrote.
class HeldChanges {
 public:
  void hold(const std::string& key, const SettingChange& change);
  bool empty() const { return changes_.empty(); }
  std::size_t size() const { return changes_.size(); }
  void clear() { changes_.clear(); }

  // What the key reads as with the held changes over what the file holds.
  std::optional<SettingValue> over(std::string_view key, const std::optional<SettingValue>& inFile) const;
  const std::map<std::string, SettingChange, std::less<>>& changes() const { return changes_; }

 private:
  std::map<std::string, SettingChange, std::less<>> changes_;
};

}  // namespace engine
