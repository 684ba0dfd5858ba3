#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// The playing time of a PCM .wav file, read from its header alone; nothing when the file is
// not plain PCM WAV (or cannot be read), so the caller has to decode it to find out.
std::optional<float> wavSeconds(const std::filesystem::path& file);

}  // namespace engine
