// 16-bit PCM WAV files, which SDL_mixer reads without extra codecs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/soundgen/dsp.h"

namespace soundgen {

// Rounds to 16 bits, clamping anything beyond full scale.
std::vector<std::int16_t> toPcm16(const Buffer& samples);

// Mono, kRate Hz. Throws std::runtime_error naming the file when it cannot be written.
void writeWav(const std::filesystem::path& file, const std::vector<std::int16_t>& pcm);

}  // namespace soundgen
