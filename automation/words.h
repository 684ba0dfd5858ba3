#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

// One console line split at blanks: the command and its arguments. The readers throw
// CommandError naming the argument that is missing or malformed.
class Words {
 public:
  explicit Words(std::string_view line);

  bool empty() const { return words_.empty(); }
  const std::string& command() const { return words_.front(); }
  // Arguments after the command.
  std::size_t count() const { return words_.empty() ? 0 : words_.size() - 1; }
  bool has(std::size_t index) const { return index < count(); }

  // Refuses a line with fewer than min or more than max arguments.
  void expectCount(std::size_t min, std::size_t max) const;

  const std::string& text(std::size_t index, std::string_view what) const;
  // The rest of the line from this argument on, blanks kept as typed (paths with spaces).
  std::string rest(std::size_t index, std::string_view what) const;
  long long integer(std::size_t index, std::string_view what, long long min, long long max) const;
  std::uint64_t unsignedInteger(std::size_t index, std::string_view what) const;
  float number(std::size_t index, std::string_view what) const;

 private:
  std::string line_;
  std::vector<std::string> words_;
  std::vector<std::size_t> starts_;  // where each word begins in line_
};

}  // namespace automation
