#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace automation {

// Levels served from files of the tester's choice instead of the game's assets. The files are
// read when they are named, so a missing or unreadable one is refused at once.
class LevelFiles {
 public:
  // Throws CommandError naming the file that cannot be read.
  void serve(int level, const std::filesystem::path& board, const std::filesystem::path& shots);
  bool empty() const { return texts_.empty(); }

  // The text resource by name: a served one, else the game's asset of that name.
  std::optional<std::string> text(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace automation
