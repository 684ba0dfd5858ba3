#pragma once

#include <climits>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace progress {

// Reads an integer setting. The save file is outside input: a value of the wrong type reads as
// the default, one outside [min, max] as the nearest bound. Either is logged as an error naming
// the key and written back repaired, so it is reported once and nothing else is touched.
int readInt(engine::SettingsStore& store, std::string_view key, int defaultValue, int min = INT_MIN + 1,
            int max = INT_MAX);

// a + b held inside the int range, for sums of saved counts.
int saturatingAdd(int a, long long b);

}  // namespace progress
