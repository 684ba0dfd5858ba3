/*
 * Reads, writes and deletes files directly inside one folder, found from an override or the
 * environment. The methods that open or change a file first pass its name through checkedPath(),
 * which turns it into a path under the root or logs a refusal. Both ways of writing fill a
 * uniquely named temporary file and end in replace(), which renames it over the target, so a
 * failed step leaves the target as it was.
 */
#include "engine/net/data_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/log.h"
#include "engine/net/jpeg.h"

namespace engine {

namespace fs = std::filesystem;

fs::path resolveDataFolder(std::string_view overrideDir) {
  if (!overrideDir.empty()) return fs::path(overrideDir);
  // A relative value is ignored, as the XDG specification asks, and the choice falls to HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "glimmerpop";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "glimmerpop";
  // No home at all (a bare service account): keep the files beside the working directory.
  return fs::current_path() / "glimmerpop-data";
}

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

bool DataFolder::create() const {
  std::error_code ec;
  fs::create_directories(root_, ec);
  if (ec || !fs::is_directory(root_)) {
    log::error("Could not create the data folder '" + root_.string() + "': " + ec.message());
    return false;
  }
  return true;
}

bool DataFolder::isPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The length 3 is given because the set ends in a NUL, which would otherwise be taken for the
  // end of the string.
  return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::optional<fs::path> DataFolder::pathOf(std::string_view name) const {
  if (!isPlainName(name)) return std::nullopt;
  return root_ / fs::path(std::string(name));
}

std::optional<fs::path> DataFolder::checkedPath(std::string_view name) const {
  auto path = pathOf(name);
  if (!path) log::error("Refused data file name '" + std::string(name) + "': not a plain file name");
  return path;
}

// Goes through pathOf(), so a refused name simply does not exist and nothing is logged.
bool DataFolder::exists(std::string_view name) const {
  auto path = pathOf(name);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
  auto path = checkedPath(name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  // A file that cannot be opened, such as one not saved yet, gives no value and no logged error.
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) {
    log::error("Could not read the data file '" + path->string() + "'");
    return std::nullopt;
  }
  return std::move(bytes).str();
}

// For "a.json" in process 42 the first name is ".a.json.tmp-42-0". The process id and the counter
// keep writers apart, and using the target's own folder keeps the rename within one file system.
fs::path DataFolder::temporaryFor(const fs::path& target) const {
  static std::atomic<unsigned> counter{0};
  std::string name = ".";
  name += target.filename().string();
  name += ".tmp-";
  name += std::to_string(getpid());
  name += '-';
  name += std::to_string(counter++);
  return target.parent_path() / name;
}

bool DataFolder::replace(const fs::path& temporary, const fs::path& target) const {
  std::error_code ec;
  fs::rename(temporary, target, ec);
  if (ec) {
    log::error("Could not replace the data file '" + target.string() + "': " + ec.message());
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

bool DataFolder::write(std::string_view name, std::string_view bytes) const {
  auto target = checkedPath(name);
  if (!target || !create()) return false;
  const fs::path temporary = temporaryFor(*target);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::error("Could not write the data file '" + target->string() + "': " + std::strerror(errno));
    return false;
  }
  bool ok = true;
  // One call may take fewer bytes than asked: if it takes 4 of 10, the next round sends the 6 from
  // offset 4. An interrupted call is repeated, and empty input skips the loop and gives an empty
  // file.
  for (std::size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<std::size_t>(n);
  }
  // The data must be on disk before the rename makes it the file's content.
  if (ok && ::fsync(fd) != 0) ok = false;
  // Kept because close() may change errno before the message is built.
  const int savedErrno = errno;
  ::close(fd);
  if (!ok) {
    log::error("Could not write the data file '" + target->string() + "': " + std::strerror(savedErrno));
    std::error_code ec;
    fs::remove(temporary, ec);
    return false;
  }
  return replace(temporary, *target);
}

bool DataFolder::writeJpeg(std::string_view name, SDL_Surface& picture, int quality) const {
  auto target = checkedPath(name);
  if (!target || !create()) return false;
  const fs::path temporary = temporaryFor(*target);
  // saveJpeg() logs its own failure, so only a possibly half-written temporary file is left to
  // clear away.
  if (!saveJpeg(picture, temporary, quality)) {
    std::error_code ec;
    fs::remove(temporary, ec);
    return false;
  }
  return replace(temporary, *target);
}

bool DataFolder::remove(std::string_view name) const {
  auto path = checkedPath(name);
  if (!path) return false;
  std::error_code ec;
  fs::remove(*path, ec);
  if (ec) {
    log::error("Could not delete the data file '" + path->string() + "': " + ec.message());
    return false;
  }
  return true;
}

}  // namespace engine
