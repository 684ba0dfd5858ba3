/*
 * Encodes a surface to PNG in memory, then puts the bytes on disk by way of a temporary file and a
 * rename. The encoder writes through a small SDL stream into a vector, so an encoding failure
 * creates no file at all. Failures after the temporary file is open meet at one exit that fills in
 * error and removes it.
 */
#include "engine/render/png_file.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A write-only SDL stream that appends to a byte vector, so the PNG is made before any file is.
SDL_RWops* memoryWriter(Bytes& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<Bytes*>(self->hidden.unknown.data1)->size());
  };
  // Moves nothing and reports the end, since the stream can just append.
  rw->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<Bytes*>(self->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* out = static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), from, from + size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

bool writeAll(int fd, const Bytes& bytes, std::string& error) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One write may take fewer bytes than asked: of 100 bytes, 60 may go first and the loop sends
    // the other 40.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? std::strerror(errno) : "nothing was written";
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool savePngReplacing(SDL_Surface* picture, const fs::path& file, std::string& error) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = "there is no folder " + folder.string() + " to hold " + file.filename().string();
    return false;
  }
  Bytes png;
  SDL_RWops* writer = memoryWriter(png);
  if (writer == nullptr || IMG_SavePNG_RW(picture, writer, 1) != 0) {
    error = std::string("cannot encode the picture: ") + IMG_GetError();
    return false;
  }
  // In the target's folder, so the rename stays on one file system; the process id keeps two
  // processes apart: shot.png in process 42 gives .shot.png.part-42.
  const fs::path temporary = folder / ("." + file.filename().string() + ".part-" + std::to_string(::getpid()));
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
    return false;
  }
  std::string why;
  bool written = writeAll(fd, png, why);
  // Closing can report a write error that came late, so it counts as failure too; an earlier
  // reason is kept.
  if (::close(fd) != 0 && written) {
    why = std::strerror(errno);
    written = false;
  }
  if (written) {
    fs::rename(temporary, file, ec);
    if (!ec) return true;
    why = ec.message();
  }
  error = "cannot write " + file.string() + ": " + why;
  fs::remove(temporary, ec);
  return false;
}

}  // namespace engine
