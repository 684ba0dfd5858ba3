/*
 * Builds the message of a level file error and keeps its parts for the caller.
 */
#include "game/levels/level_format_error.h"

#include <cstdio>

namespace levels {

// The base class is built first, so the message reads resource before it is moved into the member.
LevelFormatError::LevelFormatError(std::string resource, int line, std::string token, const std::string& problem)
    : std::runtime_error(resource + " line " + std::to_string(line) + ": " + problem),
      resource_(std::move(resource)),
      line_(line),
      token_(std::move(token)) {}

LevelFormatError::LevelFormatError(std::string resource, const std::string& problem)
    : std::runtime_error(resource + ": " + problem), resource_(std::move(resource)), line_(0) {}

std::string LevelFormatError::quote(const std::string& token) {
  constexpr std::size_t kShown = 40;
  std::string out = "\"";
  for (std::size_t i = 0; i < token.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(token[i]);
    // The quote and the backslash are escaped too, so the end of the token stays clear; a tab
    // shows as \x09.
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (token.size() > kShown) out += "...";
  return out + "\"";
}

}  // namespace levels
