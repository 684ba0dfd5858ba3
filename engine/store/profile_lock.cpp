/*
 * Takes an exclusive flock on a file in the data folder without waiting, and keeps the open
 * descriptor as the lock: closing it in the destructor lets the next copy in.
 */
#include "engine/store/profile_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::optional<ProfileLock> ProfileLock::acquire(const std::filesystem::path& folder, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / kFileName;
  // O_CLOEXEC matters because a started program that inherited the descriptor would keep the lock
  // after the game ends.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot use the data folder " + folder.string() + ": " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved at once, since pread and close may change errno.
    const int why = errno;
    char pid[32] = {};
    const ssize_t got = ::pread(fd, pid, sizeof pid - 1, 0);
    ::close(fd);
    if (why == EWOULDBLOCK) {
      error = "another copy of the game is already running on " + folder.string();
      if (got > 0) error += " (process " + std::string(pid, static_cast<std::size_t>(got)) + ")";
      error += "; close it first";
    } else {
      error = "cannot lock the data folder " + folder.string() + ": " + std::strerror(why);
    }
    return std::nullopt;
  }
  // Who holds it, for the message the next copy gives.
  const std::string self = std::to_string(::getpid());
  // Truncated first, or writing 4321 over 98765 would leave 43215.
  const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, self.data(), self.size(), 0) >= 0;
  (void)noted;  // the lock holds without the note
  return ProfileLock(fd);
}

ProfileLock::~ProfileLock() {
  // A moved-from lock holds -1 and closes nothing.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
