/*
 * Keeps rasterised pixels in one file per picture name, SVG hash and asked size, and reads them
 * back on a later request. store and load build the same file name through fileFor and describe
 * the content in a Header, which load checks before reading a pixel. The folder is shared by the
 * whole process: until setFolder names one, load misses and store and trim do nothing. trim relies
 * on the write time that load renews on a hit.
 */
#include "engine/render/raster_cache.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/log.h"

namespace engine {
namespace {

constexpr std::array<char, 4> kMagic{'G', 'P', 'R', '2'};

// Written and read as raw memory, so its layout is the file format: a changed field or order needs
// a new kMagic for older files to miss.
struct Header {
  std::array<char, 4> magic = kMagic;
  std::uint32_t w = 0, h = 0;              // asked for
  std::uint32_t pixelsW = 0, pixelsH = 0;  // as rasterised
  std::uint64_t nameHash = 0, svgHash = 0;
};

std::optional<std::filesystem::path>& currentFolder() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

std::uint64_t fnv(std::string_view bytes, std::uint64_t h = 0xCBF29CE484222325ull) {
  for (char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
  return h;
}

std::filesystem::path fileFor(const std::filesystem::path& folder, std::uint64_t nameHash, std::uint64_t svgHash, int w,
                              int h) {
  // Room for the longest name: 16 + 1 + 10 + 1 + 10 + 1 + 16 + 5 = 60 characters and the ending
  // zero.
  char name[80];
  std::snprintf(name, sizeof name, "%016llx-%dx%d-%016llx.argb", static_cast<unsigned long long>(nameHash), w, h,
                static_cast<unsigned long long>(svgHash));
  return folder / name;
}

}  // namespace

void RasterCache::setFolder(std::optional<std::filesystem::path> folder) { currentFolder() = std::move(folder); }

const std::optional<std::filesystem::path>& RasterCache::folder() { return currentFolder(); }

std::uint64_t RasterCache::hashOf(std::string_view svg) { return fnv(svg); }

SurfacePtr RasterCache::load(std::string_view name, std::uint64_t svgHash, int w, int h) {
  const auto& folder = currentFolder();
  if (!folder || w < 1 || h < 1) return nullptr;
  const std::uint64_t nameHash = fnv(name);
  const std::filesystem::path file = fileFor(*folder, nameHash, svgHash, w, h);
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  Header header;
  // The pixel size is checked against the asked size before it is used, so a damaged header cannot
  // cause a surface larger than asked.
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
      header.w != std::uint32_t(w) || header.h != std::uint32_t(h) || header.nameHash != nameHash ||
      header.svgHash != svgHash || header.pixelsW < 1 || header.pixelsH < 1 || header.pixelsW > std::uint32_t(w) ||
      header.pixelsH > std::uint32_t(h))
    return nullptr;
  const int pw = int(header.pixelsW), ph = int(header.pixelsH);
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!s) return nullptr;
  // Rows lie tightly packed in the file, while the surface's pitch may be wider than 4 bytes a
  // pixel, so they are read one by one.
  const std::streamsize rowBytes = std::streamsize(pw) * 4;
  for (int y = 0; y < ph; ++y)
    if (!in.read(static_cast<char*>(s->pixels) + std::ptrdiff_t(y) * s->pitch, rowBytes)) return nullptr;
  // Marked as used, so trimming keeps the pictures drawn lately.
  std::error_code ec;
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now(), ec);
  return s;
}

void RasterCache::trim(std::uintmax_t mostBytes) {
  const auto& folder = currentFolder();
  if (!folder) return;
  struct Kept {
    std::filesystem::path file;
    std::filesystem::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Kept> kept;
  std::uintmax_t total = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(*folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    std::error_code fileError;
    const std::uintmax_t bytes = it->file_size(fileError);
    const auto used = it->last_write_time(fileError);
    // Folders and files that cannot be measured are left out; other files in the folder count and
    // may be removed, whatever their name.
    if (fileError || !it->is_regular_file(fileError)) continue;
    kept.push_back({it->path(), used, bytes});
    total += bytes;
  }
  if (total <= mostBytes) return;
  std::sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
  // Oldest use first: with 50, 30 and 40 bytes kept and a limit of 80, dropping the 50 leaves 70
  // and the loop ends.
  for (const Kept& k : kept) {
    if (total <= mostBytes) break;
    // A file that could not be removed still counts towards the total.
    if (std::filesystem::remove(k.file, ec)) total -= k.bytes;
  }
}

void RasterCache::store(std::string_view name, std::uint64_t svgHash, int w, int h, const SDL_Surface& pixels) {
  const auto& folder = currentFolder();
  // Refuses what load would reject or misread: another pixel format, or pixels larger than asked.
  if (!folder || pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || pixels.w > w || pixels.h > h) return;
  std::error_code ec;
  std::filesystem::create_directories(*folder, ec);
  Header header;
  header.w = std::uint32_t(w);
  header.h = std::uint32_t(h);
  header.pixelsW = std::uint32_t(pixels.w);
  header.pixelsH = std::uint32_t(pixels.h);
  header.nameHash = fnv(name);
  header.svgHash = svgHash;
  const std::filesystem::path file = fileFor(*folder, header.nameHash, svgHash, w, h);
  // Written aside and renamed into place, so a start never reads half a file.
  std::filesystem::path part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int y = 0; y < pixels.h && out; ++y)
      out.write(static_cast<const char*>(pixels.pixels) + std::ptrdiff_t(y) * pixels.pitch,
                std::streamsize(pixels.w) * 4);
    if (!out) {
      // Warned once per process, not for every picture.
      static bool reported = false;
      if (!reported) log::warning("cannot keep rasterised pictures in " + folder->string());
      reported = true;
      out.close();
      std::filesystem::remove(part, ec);
      return;
    }
  }
  std::filesystem::rename(part, file, ec);
  if (ec) std::filesystem::remove(part, ec);
}

}  // namespace engine
