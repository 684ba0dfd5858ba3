/*
 * Finds a WAV file's playing time by walking its RIFF chunks, without decoding samples. The fmt
 * chunk gives the bytes per second and the data chunk the byte count; dividing them gives seconds.
 * fmt has to come before data, or there is no result.
 */
#include "engine/audio/wav_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {
namespace {

std::uint32_t le32(const unsigned char* p) {
  // Puts the bytes together by hand, so the result does not depend on the machine's byte order: 10
  // B1 02 00 (hex) is 176400.
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kExtensible = 0xFFFE;

}  // namespace

std::optional<float> wavSeconds(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::uint32_t bytesPerSecond = 0;
  unsigned char header[8];
  while (in.read(reinterpret_cast<char*>(header), sizeof header)) {
    const std::uint32_t size = le32(header + 4);
    if (std::memcmp(header, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < sizeof fmt || !in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return std::nullopt;
      const std::uint16_t tag = le16(fmt);
      if (tag != kPcm && tag != kExtensible) return std::nullopt;  // compressed: only decoding tells
      bytesPerSecond = le32(fmt + 8);
      // Skips the rest of a longer fmt chunk and its padding: size 18 skips 2 bytes, size 17 skips
      // 1 + 1.
      in.seekg(std::streamoff(size - sizeof fmt + (size & 1)), std::ios::cur);
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (bytesPerSecond == 0) return std::nullopt;
      // A cut-off file plays what it holds.
      std::error_code ec;
      // The size in the header is only a claim: if it says 1000 bytes and 600 follow, 600 count. A
      // failed size lookup counts as 0 bytes, hence 0 seconds.
      const std::uintmax_t total = std::filesystem::file_size(file, ec);
      const std::uintmax_t start = std::uintmax_t(in.tellg());
      const std::uintmax_t held = ec || total < start ? 0 : total - start;
      return float(double(std::min<std::uintmax_t>(size, held)) / double(bytesPerSecond));
    } else {
      in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);  // chunks are padded to even sizes
    }
  }
  return std::nullopt;
}

}  // namespace engine
