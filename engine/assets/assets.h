#pragma once

// Assets by name. Text resources ("leveldata7" -> levels/leveldata7.txt), pictures
// (images/<name>.svg or .png), frame sequences (images/<name>/00.svg, 01.svg, ...), sound
// clips (sounds/<name>.wav or .ogg) and music (music/<name>.wav or .ogg), under one assets
// folder: the installed one beside the program, else (for a program run from its build tree)
// the source tree's, else the one in the prefix the build was set up for. A missing resource is
// "none" to the caller plus exactly one warning in the log naming it; callers that ask every
// frame should remember the answer.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::assets {

enum class Kind { text, image, sound, music };

// The file for a resource, or none with one warning.
std::optional<std::filesystem::path> resolve(Kind kind, std::string_view name);
// The same without the warning, for callers that try several names.
std::optional<std::filesystem::path> find(Kind kind, std::string_view name);
// The frames of a sequence in order (00, 01, ... until the first gap); empty with one warning.
std::vector<std::filesystem::path> resolveFrames(std::string_view sequence);
// The content of a text resource (a leading UTF-8 byte-order mark removed), or none.
std::optional<std::string> loadText(std::string_view name);

// Names are relative paths below their kind's folder ("Prefabs/BG1" is allowed); anything
// that could step outside it is refused.
bool isValidName(std::string_view name);

// The assets folder in use. setRoot replaces it (tests, tools); an empty path goes back to
// the normal search.
std::filesystem::path root();
void setRoot(std::filesystem::path folder);

// The places the normal search weighs; a folder counts once it holds levels/.
struct RootSearch {
  std::filesystem::path programFolder;    // where the running program is
  std::filesystem::path fromProgram;      // the installed assets relative to it
  std::filesystem::path buildTree;        // the build folder the program came from
  std::filesystem::path sourceAssets;     // the source tree's assets
  std::filesystem::path installedAssets;  // the configured prefix's assets
};
std::filesystem::path chooseRoot(const RootSearch& search);

}  // namespace engine::assets
