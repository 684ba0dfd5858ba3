#include "engine/render/sprite.h"

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/log/log.h"
#include "engine/render/image_files.h"

namespace engine {
namespace {

// Misses are remembered too, so a missing picture is reported once, not every frame. Each
// picture keeps the file it was read from, so a new image variant can tell what changed.
struct Loaded {
  std::shared_ptr<Picture> picture;
  std::filesystem::path file;
};

std::map<std::string, Loaded, std::less<>>& library() {
  static std::map<std::string, Loaded, std::less<>> pictures;
  return pictures;
}

std::uint64_t reloadCount = 0;

std::shared_ptr<const Picture> find(std::string_view name, bool warn) {
  auto& lib = library();
  if (auto it = lib.find(name); it != lib.end()) return it->second.picture;
  std::shared_ptr<Picture> picture;
  std::filesystem::path from;
  if (auto file = findImageFile(name)) {
    std::string error;
    picture = Picture::fromFile(*file, std::string(name), error);
    if (!picture) log::warning(error);
    from = *file;
  } else if (warn) {
    log::warning(isSafeImageName(name) ? "no picture named '" + std::string(name) + "'"
                                       : "refused picture name '" + std::string(name) + "'");
  }
  if (picture || warn) lib.emplace(std::string(name), Loaded{picture, from});
  return picture;
}

}  // namespace

Sprite Sprite::load(std::string_view name) { return Sprite(find(name, true)); }

int Sprite::reloadChanged() {
  int changed = 0;
  for (auto& [name, loaded] : library()) {
    if (!loaded.picture) continue;
    const auto file = findImageFile(name);
    if (!file || *file == loaded.file) continue;
    std::string error;
    auto fresh = Picture::fromFile(*file, name, error);
    if (!fresh) {
      log::warning(error);
      continue;
    }
    // In place, with the new picture's id, so every sprite sharing it draws the new one from
    // new textures.
    *loaded.picture = std::move(*fresh);
    loaded.file = *file;
    ++changed;
  }
  if (changed > 0) ++reloadCount;
  return changed;
}

std::uint64_t Sprite::reloads() { return reloadCount; }

std::vector<Sprite> Sprite::loadSequence(std::string_view name) {
  std::vector<Sprite> frames;
  for (int i = 0; i < 1000; ++i) {
    char number[8];
    std::snprintf(number, sizeof number, i < 100 ? "%02d" : "%03d", i);
    auto picture = find(std::string(name) + "/" + number, false);
    if (!picture) break;
    frames.emplace_back(std::move(picture));
  }
  if (frames.empty()) {
    static std::map<std::string, bool, std::less<>> reported;
    if (!reported[std::string(name)]) {
      reported[std::string(name)] = true;
      log::warning("no frames in the sequence '" + std::string(name) + "'");
    }
  }
  return frames;
}

const std::string& Sprite::name() const {
  static const std::string none;
  return picture_ ? picture_->name() : none;
}

Vec2 Sprite::size() const { return picture_ ? Vec2{picture_->width(), picture_->height()} : Vec2{}; }

}  // namespace engine
