/*
 * Turns asset names into files under one root folder and reads text resources. A lookup checks the
 * name, takes the folder and extensions of its kind, then probes the disk below root(). The root
 * is the override when one is set, else the result of a search made once and kept for the life of
 * the process; one mutex guards both.
 */
#include "engine/assets/assets.h"

#include <SDL.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "engine/log/log.h"

namespace engine::assets {

namespace fs = std::filesystem;

namespace {

std::mutex rootMutex;
fs::path overrideRoot;

// Compares path text only, so symbolic links are not followed. Seen from /a/build, /a/build/bench
// is "bench" and counts as inside, while /a/other is "../other" and does not. An empty result
// means the two paths cannot be related.
bool isInside(const fs::path& file, const fs::path& folder) {
  const fs::path rel = file.lexically_normal().lexically_relative(folder.lexically_normal());
  return !rel.empty() && *rel.begin() != "..";
}

fs::path searchRoot() {
  RootSearch search;
  // SDL hands over ownership of the string, hence SDL_free. On null the program folder stays
  // empty, which rules out the choice beside the program.
  if (char* base = SDL_GetBasePath()) {
    search.programFolder = base;
    SDL_free(base);
  }
  search.fromProgram = GLIMMERPOP_ASSETS_FROM_PROGRAM;
  search.buildTree = GLIMMERPOP_BUILD_TREE;
  search.sourceAssets = GLIMMERPOP_SOURCE_ASSETS;
  search.installedAssets = GLIMMERPOP_INSTALL_ASSETS;
  const fs::path found = chooseRoot(search);
  log::info("assets from " + found.string());
  return found;
}

}  // namespace

fs::path chooseRoot(const RootSearch& search) {
  std::error_code ec;
  // With the error code, a folder that cannot be examined counts as unusable instead of throwing.
  auto usable = [&](const fs::path& folder) { return !folder.empty() && fs::is_directory(folder / "levels", ec); };
  const fs::path besideProgram =
      search.programFolder.empty() ? fs::path() : (search.programFolder / search.fromProgram).lexically_normal();
  // An installed program finds its data relative to itself, so a moved prefix still works.
  if (usable(besideProgram)) return besideProgram;
  // The source tree is only for programs built and run in place; an installed copy that fell
  // back to it would hide a missing asset until the source tree was gone.
  if (!search.buildTree.empty() && isInside(search.programFolder, search.buildTree) && usable(search.sourceAssets))
    return search.sourceAssets.lexically_normal();
  if (usable(search.installedAssets)) return search.installedAssets.lexically_normal();
  // Nothing found: name the place an installed game would look, so the warnings say where.
  return besideProgram.empty() ? search.installedAssets : besideProgram;
}

namespace {

struct KindInfo {
  const char* folder;
  std::array<const char*, 2> extensions;
  const char* label;
};

KindInfo infoOf(Kind kind) {
  switch (kind) {
    case Kind::text: return {"levels", {".txt", nullptr}, "text resource"};
    case Kind::image: return {"images", {".svg", ".png"}, "picture"};
    case Kind::sound: return {"sounds", {".wav", ".ogg"}, "sound clip"};
    case Kind::music: return {"music", {".wav", ".ogg"}, "music track"};
  }
  // Reached only by a value outside the enum; with no extensions, the lookup finds nothing.
  return {"", {nullptr, nullptr}, "asset"};
}

// The order of `exts` is the preference: a picture present as both .svg and .png resolves to the
// .svg.
std::optional<fs::path> firstExisting(const fs::path& stem, const std::array<const char*, 2>& exts) {
  std::error_code ec;
  for (const char* ext : exts) {
    if (!ext) continue;
    fs::path candidate = stem;
    // Appended rather than replaced, so a dot in the name survives: "a.b" becomes "a.b.svg".
    candidate += ext;
    if (fs::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

bool isValidName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  std::size_t start = 0;
  // Checks each part between slashes, so "a//b" and "a/../b" fail while "a..b" passes. The last
  // part sets `start` to size + 1, which ends the loop.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

fs::path root() {
  std::lock_guard lock(rootMutex);
  if (!overrideRoot.empty()) return overrideRoot;
  // Searched on the first call that has no override, under the lock. Clearing the override later
  // returns to this same result without a new search.
  static const fs::path searched = searchRoot();
  return searched;
}

void setRoot(fs::path folder) {
  std::lock_guard lock(rootMutex);
  overrideRoot = std::move(folder);
}

std::optional<fs::path> find(Kind kind, std::string_view name) {
  if (!isValidName(name)) return std::nullopt;
  const KindInfo info = infoOf(kind);
  return firstExisting(root() / info.folder / std::string(name), info.extensions);
}

std::optional<fs::path> resolve(Kind kind, std::string_view name) {
  auto path = find(kind, name);
  if (!path) {
    const KindInfo info = infoOf(kind);
    log::warning(std::string("Missing ") + info.label + " '" + std::string(name) + "' (looked in " +
                 (root() / info.folder).string() + ")");
  }
  return path;
}

std::vector<fs::path> resolveFrames(std::string_view sequence) {
  std::vector<fs::path> frames;
  if (isValidName(sequence)) {
    const fs::path folder = root() / "images" / std::string(sequence);
    for (int index = 0; index < 1000; ++index) {
      char number[8];
      // At least two digits: 7 gives "07" and 100 gives "100". The loop's limit keeps the number
      // within the buffer.
      std::snprintf(number, sizeof number, "%02d", index);
      // The extension is chosen per frame, so one sequence may mix .svg and .png.
      auto frame = firstExisting(folder / number, infoOf(Kind::image).extensions);
      if (!frame) break;
      frames.push_back(std::move(*frame));
    }
  }
  if (frames.empty())
    log::warning("Missing frame sequence '" + std::string(sequence) + "' (looked in " + (root() / "images").string() +
                 ")");
  return frames;
}

std::optional<std::string> loadText(std::string_view name) {
  auto path = resolve(Kind::text, name);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  // Tests the file stream, not `content`: an empty file sets the fail bit on `content` alone and
  // so yields an empty string, not none.
  if (!in || in.bad()) {
    log::warning("Could not read text resource '" + std::string(name) + "' from " + path->string());
    return std::nullopt;
  }
  std::string text = std::move(content).str();
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

}  // namespace engine::assets
