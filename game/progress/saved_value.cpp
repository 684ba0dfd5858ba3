/*
 * Checks integers read from the save store and adds counts within the int range. readInt sorts a
 * value into absent, not a number, out of range or good, and writes to the store only in the
 * middle two cases.
 */
#include "game/progress/saved_value.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "engine/store/settings_store.h"

namespace progress {

int readInt(engine::SettingsStore& store, std::string_view key, int defaultValue, int min, int max) {
  // INT_MIN is never a sane count, so it doubles as the "absent or not a number" mark.
  const int value = store.getInt(key, INT_MIN);
  if (value == INT_MIN) {
    // An absent key is normal: it is neither logged nor written, so reading adds no entry.
    if (!store.hasKey(key)) return defaultValue;
    engine::log::error("Saved setting '" + std::string(key) + "' holds '" + store.getString(key) +
                       "', not a number; using " + std::to_string(defaultValue));
    store.setInt(key, defaultValue);
    return defaultValue;
  }
  if (value >= min && value <= max) return value;
  // With a range of 0 to 1, a stored 7 becomes 1 and a stored -3 becomes 0.
  const int repaired = std::clamp(value, min, max);
  engine::log::error("Saved setting '" + std::string(key) + "' holds " + std::to_string(value) + ", outside " +
                     std::to_string(min) + " to " + std::to_string(max) + "; using " + std::to_string(repaired));
  store.setInt(key, repaired);
  return repaired;
}

// The sum is made in long long and clamped before the cast, so INT_MAX plus 1 gives INT_MAX.
int saturatingAdd(int a, long long b) {
  return static_cast<int>(
      std::clamp(static_cast<long long>(a) + b, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

}  // namespace progress
