#include "engine/render/image_files.h"

#include <vector>

#include "engine/assets/assets.h"

namespace engine {
namespace {

std::vector<std::filesystem::path>& extraRoots() {
  static std::vector<std::filesystem::path> roots;
  return roots;
}

}  // namespace

bool isSafeImageName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.back() == '/') return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part) {
      const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '_' || c == '-' || c == '.' || c == ' ';
      if (!ok) return false;
    }
    start = end + 1;
  }
  return true;
}

void addImageRoot(std::filesystem::path root) {
  auto& roots = extraRoots();
  for (const auto& r : roots)
    if (r == root) return;
  roots.insert(roots.begin(), std::move(root));
}

std::optional<std::filesystem::path> findImageFile(std::string_view name) {
  if (!isSafeImageName(name)) return std::nullopt;
  std::error_code ec;
  for (const auto& root : extraRoots()) {
    for (const char* ext : {".svg", ".png"}) {
      auto path = root / (std::string(name) + ext);
      if (std::filesystem::is_regular_file(path, ec)) return path;
    }
  }
  return assets::find(assets::Kind::image, name);
}

}  // namespace engine
