#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Finds the file of a picture by name: <root>/<name>.svg, then .png, in the added roots, then
// in the image variant's folder, then among the game's assets. Names are relative paths with '/' ("bubble_3",
// "shoot_begin/07"); anything that could climb out of a root is refused. Silent: the caller reports a miss.
std::optional<std::filesystem::path> findImageFile(std::string_view name);

// Searched before the game's own images (tests put their pictures here).
void addImageRoot(std::filesystem::path root);

bool isSafeImageName(std::string_view name);

// A folder below the game's images whose pictures stand in for those of the same name, e.g.
// the bubbles drawn in another palette. Empty for none; an unsafe folder name is refused.
bool setImageVariant(std::string_view folder);
const std::string& imageVariant();

}  // namespace engine
