#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/engine.h"

namespace engine {

// The data folder an engine works in: --data-dir when given; else the player's XDG folder,
// except for headless runs (tests, tools), which get none so they never touch a player's data.
std::optional<std::filesystem::path> dataFolderFor(const Engine::Options& options);

}  // namespace engine
