/*
 * Checks how changes waiting for one key fold together and how the result reads over the value a
 * file holds. Rows of a table are replayed in order into a new HeldChanges, so no row sees
 * another's state, and are read back through over() for the changed key and for an untouched one.
 */
#include "engine/store/held_changes.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

using Kind = SettingChange::Kind;

TEST(HeldChanges, LaterChangesOfOneKeyFoldIntoWhatTheyAddUpTo) {
  struct Case {
    const char* name;
    std::optional<SettingValue> inFile;
    // Order matters. The second argument of add() is the base, used when there is no integer to
    // add to: after an erase, add(1, 5) reads 6 although the file holds 10.
    std::vector<SettingChange> changes;
    std::optional<SettingValue> reads;
  };
  // Held in 64 bits, but the limit is that of a 32-bit int: from max - 1, adding 1 reaches
  // 2147483647 and the further 5 must leave it there.
  const std::int64_t max = std::numeric_limits<std::int32_t>::max();
  const std::vector<Case> cases = {
      {"adds over the file",
       SettingValue(std::int64_t{10}),
       {SettingChange::add(1, 0), SettingChange::add(2, 0)},
       SettingValue(std::int64_t{13})},
      {"add over a set",
       SettingValue(std::int64_t{10}),
       {SettingChange::set(std::int64_t{40}), SettingChange::add(-5, 0)},
       SettingValue(std::int64_t{35})},
      {"add over an erase starts from the base",
       SettingValue(std::int64_t{10}),
       {SettingChange::erase(), SettingChange::add(1, 5)},
       SettingValue(std::int64_t{6})},
      {"add over a string starts from the base",
       std::nullopt,
       {SettingChange::set(std::string("x")), SettingChange::add(2, 1)},
       SettingValue(std::int64_t{3})},
      {"set after adds wins",
       SettingValue(std::int64_t{10}),
       {SettingChange::add(1, 0), SettingChange::set(std::string("4-100"))},
       SettingValue(std::string("4-100"))},
      {"erase", SettingValue(std::int64_t{10}), {SettingChange::erase()}, std::nullopt},
      {"sums stay in the int range",
       SettingValue(max - 1),
       {SettingChange::add(1, 0), SettingChange::add(5, 0)},
       SettingValue(max)},
  };
  for (const Case& c : cases) {
    HeldChanges held;
    for (const SettingChange& change : c.changes) held.hold("k", change);
    EXPECT_EQ(held.size(), 1u) << c.name;
    EXPECT_EQ(held.over("k", c.inFile), c.reads) << c.name;
    // A key without a held change reads as whatever the file gave.
    EXPECT_EQ(held.over("other", c.inFile), c.inFile) << c.name;
  }
}

}  // namespace
}  // namespace engine
