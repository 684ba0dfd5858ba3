#pragma once

#include <stdexcept>
#include <string>

namespace levels {

// A level file that cannot be read. Names the resource ("leveldata7"), the
// 1-based line and the offending token, e.g.
//   leveldata7 line 3, column 2: "x" is not a number
class LevelFormatError : public std::runtime_error {
 public:
  LevelFormatError(std::string resource, int line, std::string token, const std::string& problem);
  // A problem of the whole file (line 0), e.g. "leveldata7: the file is missing".
  LevelFormatError(std::string resource, const std::string& problem);

  const std::string& resource() const { return resource_; }
  int line() const { return line_; }
  const std::string& token() const { return token_; }

  // A token as it appears in messages: quoted, control bytes escaped, long ones cut.
  static std::string quote(const std::string& token);

 private:
  std::string resource_;
  int line_;
  std::string token_;
};

}  // namespace levels
