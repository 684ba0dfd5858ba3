#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace engine {

// One running game per data folder: an exclusive lock on <folder>/glimmerpop.lock, held for
// the life of the object. The system drops it when the process ends, however it ends, so a
// crash never leaves the folder locked.
class ProfileLock {
 public:
  static constexpr const char* kFileName = "glimmerpop.lock";

  // The lock, or none with the reason in error (another copy runs here, or the folder cannot
  // be used).
  static std::optional<ProfileLock> acquire(const std::filesystem::path& folder, std::string& error);

  ProfileLock(ProfileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ProfileLock& operator=(ProfileLock&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ProfileLock(const ProfileLock&) = delete;
  ~ProfileLock();

 private:
  explicit ProfileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine
