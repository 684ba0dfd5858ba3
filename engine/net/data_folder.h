#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// The folder for saved settings and downloaded files: $XDG_DATA_HOME/glimmerpop, else
// ~/.local/share/glimmerpop. A non-empty override (--data-dir) wins.
std::filesystem::path resolveDataFolder(std::string_view overrideDir = {});

// Files in the private data folder, addressed by plain file names. Names come partly from
// downloaded data, so anything that could leave the folder ("../x", "a/b", "") is refused.
class DataFolder {
 public:
  explicit DataFolder(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  bool create() const;  // makes the folder and its parents; false with a logged error

  static bool isPlainName(std::string_view name);
  std::optional<std::filesystem::path> pathOf(std::string_view name) const;

  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  // Writes beside the target and renames over it, so a reader never sees half a file.
  bool write(std::string_view name, std::string_view bytes) const;
  bool writeJpeg(std::string_view name, SDL_Surface& picture, int quality = 90) const;
  bool remove(std::string_view name) const;  // true also when there was nothing to remove

 private:
  std::optional<std::filesystem::path> checkedPath(std::string_view name) const;
  std::filesystem::path temporaryFor(const std::filesystem::path& target) const;
  bool replace(const std::filesystem::path& temporary, const std::filesystem::path& target) const;

  std::filesystem::path root_;
};

}  // namespace engine
