/*
 * Resolves a picture's name to a file by trying the added roots, the variant's folder and the
 * assets, where the first hit wins. The roots and the variant are shared by the whole process and
 * read at each lookup, so a change affects only later ones.
 */
#include "engine/render/image_files.h"

#include <vector>

#include "engine/assets/assets.h"

namespace engine {
namespace {

std::vector<std::filesystem::path>& extraRoots() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

std::string& variant() {
  static std::string folder;
  return folder;
}

}  // namespace

bool isSafeImageName(std::string_view name) {
  // Path rules are the asset folder's; pictures also keep to plain characters, since their
  // names end up in log lines and file names.
  if (!assets::isValidName(name)) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == ' ' || c == '/';
    if (!ok) return false;
  }
  return true;
}

void addImageRoot(std::filesystem::path root) {
  auto& roots = extraRoots();
  for (const auto& r : roots)
    if (r == root) return;
  // The newest root goes first; adding a known one again doesn't move it.
  roots.insert(roots.begin(), std::move(root));
}

std::optional<std::filesystem::path> findImageFile(std::string_view name) {
  if (!isSafeImageName(name)) return std::nullopt;
  std::error_code ec;
  for (const auto& root : extraRoots()) {
    for (const char* ext : {".svg", ".png"}) {
      auto path = root / (std::string(name) + ext);
      // With the error code, a path that cannot be examined counts as a miss instead of throwing.
      if (std::filesystem::is_regular_file(path, ec)) return path;
    }
  }
  if (!variant().empty())
    if (auto path = assets::find(assets::Kind::image, variant() + "/" + std::string(name))) return path;
  return assets::find(assets::Kind::image, name);
}

bool setImageVariant(std::string_view folder) {
  // A refused folder leaves the earlier variant in place.
  if (!folder.empty() && !isSafeImageName(folder)) return false;
  variant() = folder;
  return true;
}

const std::string& imageVariant() { return variant(); }

}  // namespace engine
