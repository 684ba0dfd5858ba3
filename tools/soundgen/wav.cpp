/*
 * Turns samples into 16-bit values and writes them behind a 44-byte WAV header. The whole file is
 * built in memory by the put helpers, low byte first whatever the machine, then written in one go.
 */
#include "tools/soundgen/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

void put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}

void put32(std::string& s, std::uint32_t v) {
  put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(s, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::vector<std::int16_t> toPcm16(const Buffer& samples) {
  // Clamping comes before rounding so the result fits 16 bits: 1.0 and above gives 32767, -1.0 and
  // below gives -32767.
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [](double v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); });
  return pcm;
}

void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& pcm) {
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  std::string bytes;
  bytes.reserve(44 + dataBytes);
  bytes += "RIFF";
  // Counts what follows this field: three samples make 6 data bytes, 42 here and 50 in the file.
  put32(bytes, 36 + dataBytes);
  bytes += "WAVEfmt ";
  put32(bytes, 16);
  put16(bytes, 1);  // PCM
  put16(bytes, 1);  // mono
  put32(bytes, kRate);
  put32(bytes, kRate * 2);
  put16(bytes, 2);
  put16(bytes, 16);
  bytes += "data";
  put32(bytes, dataBytes);
  for (std::int16_t v : pcm) put16(bytes, static_cast<std::uint16_t>(v));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A file that could not be opened is caught here too.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace soundgen
