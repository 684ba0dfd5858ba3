// soundgen ASSETS_DIR: synthesises every sound effect into ASSETS_DIR/sounds and every music
// loop into ASSETS_DIR/music as 16-bit mono WAV at 44.1 kHz. Same recipes, same bytes.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/soundgen/effects.h"
#include "tools/soundgen/music.h"
#include "tools/soundgen/wav.h"

namespace fs = std::filesystem;

namespace {

// Saves one sound, prints its line of the report and returns the size for the running total. The
// size is read back from disk, so it covers the whole file and not just the samples.
std::uintmax_t write(const fs::path& folder, const std::string& name, const std::string& sounds,
                     const soundgen::Buffer& samples) {
  const fs::path file = folder / (name + ".wav");
  soundgen::writeWav(file, soundgen::toPcm16(samples));
  const std::uintmax_t bytes = fs::file_size(file);
  std::printf("%-20s %6.2f s  peak %6.1f dB  %7.1f kB  %s\n", name.c_str(),
              static_cast<double>(samples.size()) / soundgen::kRate, soundgen::gainToDb(soundgen::peakOf(samples)),
              static_cast<double>(bytes) / 1000.0, sounds.c_str());
  return bytes;
}

// Files left from recipes that were renamed or dropped would still ship; name them.
void reportStrays(const fs::path& folder, const std::set<std::string>& made) {
  // Looks only at the top level of the folder. It warns and deletes nothing.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".wav" && !made.contains(entry.path().stem().string())) {
      std::fprintf(stderr, "soundgen: %s is not made by any recipe\n", entry.path().string().c_str());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exit codes: 2 for wrong arguments, 1 for a failure while working, 0 for success.
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen ASSETS_DIR\n");
    return 2;
  }
  try {
    const fs::path sounds = fs::path(argv[1]) / "sounds";
    const fs::path music = fs::path(argv[1]) / "music";
    // Folders that already exist are fine. Both must exist before reportStrays, because listing a
    // missing folder throws.
    fs::create_directories(sounds);
    fs::create_directories(music);
    std::uintmax_t total = 0;
    std::set<std::string> made;
    for (const soundgen::Clip& c : soundgen::effects()) {
      // Checked before writing, since a second recipe of the same name would overwrite the first
      // one's file.
      if (!made.insert(c.name).second) throw std::invalid_argument("two recipes for " + c.name);
      total += write(sounds, c.name, c.sounds, soundgen::renderClip(c));
    }
    reportStrays(sounds, made);
    // Songs live in their own folder, so one may share its name with an effect. The effects'
    // strays must be reported before this clears their names.
    made.clear();
    for (const soundgen::Song& s : soundgen::songs()) {
      if (!made.insert(s.name).second) throw std::invalid_argument("two recipes for " + s.name);
      total += write(music, s.name, s.sounds, soundgen::renderLoop(s));
    }
    reportStrays(music, made);
    std::printf("total %.2f MB\n", static_cast<double>(total) / 1e6);
  } catch (const std::exception& e) {
    // Files written before the failure stay on disk.
    std::fprintf(stderr, "soundgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
