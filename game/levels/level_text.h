#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace levels {

// Trims white space at both ends and squeezes runs of spaces between tokens the
// way level files have always been read (runs of 7, 6, 5, 4, 3 and 2 spaces in
// turn, trimming between steps), so columns can be aligned with extra spaces.
// Tabs are not separators.
std::string normaliseLine(std::string_view line);

// Splits at every single space; neighbouring spaces give empty tokens.
std::vector<std::string_view> splitSpaces(std::string_view line);

// A decimal 32-bit integer: optional white space around, optional + or - sign,
// at least one digit. nullopt for anything else, including overflow.
std::optional<std::int32_t> parseDecimalInt(std::string_view token);

}  // namespace levels
