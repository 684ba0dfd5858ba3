/*
 * Builds small WAV files in memory, writes each to one temporary file and checks the length in
 * seconds that wavSeconds returns. Numbers go through le, their bytes are wrapped by chunk, and
 * riff puts the outer header around the result. Input that yields no length has to come back as an
 * empty optional.
 */
#include "engine/audio/wav_length.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Writes the low byte first, whatever the byte order of the machine: le(44100, 4) gives 44 AC 00
// 00 in hex.
std::string le(std::uint32_t v, int bytes) {
  std::string out;
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
  return out;
}

// The size field leaves out the padding byte, so "abc" stores size 3 but takes 12 bytes in all: 4
// for the id, 4 for the size, 3 of body and 1 of padding.
std::string chunk(const std::string& id, const std::string& body) {
  return id + le(std::uint32_t(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// The format chunk of 16-bit samples at `rate` with `channels`.
std::string fmt(std::uint16_t tag, std::uint32_t channels, std::uint32_t rate) {
  // The last three fields are bytes per second, bytes per frame and bits per sample. Stereo at
  // 11025 Hz gives 44100, 4 and 16.
  return chunk("fmt ", le(tag, 2) + le(channels, 2) + le(rate, 4) + le(rate * channels * 2, 4) + le(channels * 2, 2) +
                           le(16, 2));
}

std::string riff(const std::string& chunks) {
  // The outer size counts "WAVE" and the chunks, but not the 8 bytes before them.
  return "RIFF" + le(std::uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
}

class WavLength : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side from overwriting each other's file.
  fs::path file = fs::temp_directory_path() / ("glimmerpop_wav_" + std::to_string(getpid()) + ".wav");
  void TearDown() override { fs::remove(file); }
  std::optional<float> of(const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // wavSeconds opens the file. Opening it also empties what the last case wrote.
    std::ofstream(file, std::ios::binary) << bytes;
    return wavSeconds(file);
  }
};

TEST_F(WavLength, ReadsTheHeaderOfPlainPcm) {
  const std::string half = std::string(44100, '\0');  // 0.5 s of 16-bit mono at 44.1 kHz
  struct Case {
    const char* what;
    std::string bytes;
    float seconds;
  };
  // The same 44100 bytes last 0.5 s at 88200 bytes per second and 1 s at 44100.
  const Case cases[] = {
      {"mono", riff(fmt(1, 1, 44100) + chunk("data", half)), 0.5f},
      {"stereo at 11 kHz", riff(fmt(1, 2, 11025) + chunk("data", half)), 1.0f},
      {"an odd-sized chunk before the samples", riff(fmt(1, 1, 44100) + chunk("LIST", "abc") + chunk("data", half)),
       0.5f},
      {"extensible PCM", riff(fmt(0xFFFE, 1, 44100) + chunk("data", half)), 0.5f},
      // The header promises a second; the file holds half of it.
      {"cut off", riff(fmt(1, 1, 44100)) + "data" + le(88200, 4) + half, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<float> seconds = of(c.bytes);
    ASSERT_TRUE(seconds);
    EXPECT_NEAR(*seconds, c.seconds, 1e-4);
  }
}

TEST_F(WavLength, LeavesEverythingElseToTheDecoder) {
  const std::string data = chunk("data", std::string(100, '\0'));
  // In turn: no RIFF header, a format tag other than PCM, no format chunk, no data chunk, and an
  // empty file.
  for (const std::string& bytes : {std::string("OggS not a wave at all"), riff(fmt(2, 1, 44100) + data),  // ADPCM
                                   riff(data), riff(fmt(1, 1, 44100)), std::string()}) {
    EXPECT_FALSE(of(bytes)) << bytes.size() << " bytes";
  }
  EXPECT_FALSE(wavSeconds(file.string() + ".missing"));
}

}  // namespace
}  // namespace engine
